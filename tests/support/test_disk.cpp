/*
 * Wraps SQLite's default VFS in one that forwards calls to it, but counts, limits or fails changes
 * to the files of one folder. Opening a file yields a DiskFile with the real file behind it; a
 * write, truncation or sync of a watched file goes through Change, then a capacity check if it
 * could grow the file, then the real call. What a file held at its last sync is kept aside, and
 * the power-cut copy is built from that. All this rests on one global state, which exists only
 * while a TestDisk lives. Functions ending in Locked expect its mutex to be held.
 */
#include "support/test_disk.h"

#include <sqlite3.h>

#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

namespace {
namespace fs = std::filesystem;

struct DiskState {
    // Guards the fields below except the folder, which stays as the constructor set it and is read
    // without the lock in Open.
    std::mutex mutex;
    std::string folder;  // with its closing slash
    std::optional<std::uintmax_t> capacity;
    // Changes left up to and including the one that fails; 0 when no failure is due.
    int failIn = 0;
    int changes = 0;
    std::function<void()> beforeChange;
    // The files changed since they were last synced, each with what it held then.
    std::map<std::string, std::string> lastSynced;
};

DiskState* state = nullptr;
sqlite3_vfs disk{};
sqlite3_vfs* real = nullptr;

// Ours: the real VFS's own file follows it in the same allocation.
struct DiskFile {
    // SQLite holds a pointer to this part, so it must stay first for As to turn that pointer back
    // into a DiskFile.
    sqlite3_file base;
    sqlite3_file* real;
    // A pointer, because SQLite supplies raw memory and runs no constructor or destructor on it:
    // Open allocates the string and Close deletes it.
    std::string* path;
    bool inFolder;
};

DiskFile* As(sqlite3_file* f) {
    return reinterpret_cast<DiskFile*>(f);
}

// With the TestDisk gone, state is null and a file still open goes straight to the real one.
bool Watched(const DiskFile* file) {
    return file->inFolder && state;
}

// Adds up the regular files directly in the folder, so files SQLite did not write count against
// the capacity too.
std::uintmax_t UsedLocked() {
    std::uintmax_t used = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(state->folder, error)) {
        if (entry.is_regular_file(error))
            used += entry.file_size(error);
    }
    return used;
}

std::string ReadWhole(sqlite3_file* file) {
    sqlite3_int64 size = 0;
    file->pMethods->xFileSize(file, &size);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (size > 0)
        file->pMethods->xRead(file, bytes.data(), static_cast<int>(size), 0);
    return bytes;
}

// Keeps what the file held at its last sync, before its first change since.
void RememberLocked(DiskFile* file) {
    // Only the first change since a sync stores anything; storing again would replace the synced
    // contents with unsynced ones. A new file is stored as empty, and stays so for a power cut
    // until it is synced.
    if (!state->lastSynced.contains(*file->path))
        state->lastSynced[*file->path] = ReadWhole(file->real);
}

// Only growth needs room. With a capacity of 10000 and one file of 8192 bytes, writing 4096 bytes
// at offset 0 passes, but at offset 8192 it would make 12288 and is refused.
bool RoomLocked(DiskFile* file, sqlite3_int64 end) {
    if (!state->capacity)
        return true;
    sqlite3_int64 size = 0;
    file->real->pMethods->xFileSize(file->real, &size);
    return end <= size ||
           UsedLocked() + static_cast<std::uintmax_t>(end - size) <= *state->capacity;
}

// Counts one change and runs the call before it; false when this change is the one to fail.
bool Change() {
    // Copied under the lock but run outside it: the mutex is not recursive, so a call that asks
    // the TestDisk for changes() or a power-cut copy would otherwise deadlock.
    std::function<void()> call;
    {
        std::lock_guard lock(state->mutex);
        ++state->changes;
        call = state->beforeChange;
    }
    if (call)
        call();
    std::lock_guard lock(state->mutex);
    // From 3, two changes pass as the count drops to 2 and 1; the third brings it to 0 and fails.
    // Later ones pass again, since 0 is tested before counting down.
    return state->failIn == 0 || --state->failIn != 0;
}

int Close(sqlite3_file* f) {
    DiskFile* file = As(f);
    const int result = file->real->pMethods->xClose(file->real);
    delete file->path;
    return result;
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return As(f)->real->pMethods->xRead(As(f)->real, data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    DiskFile* file = As(f);
    if (!Watched(file))
        return file->real->pMethods->xWrite(file->real, data, amount, offset);
    if (!Change())
        return SQLITE_IOERR_WRITE;
    // Held from the room check through the real write, so that a power-cut copy or another watched
    // write cannot come between them.
    std::lock_guard lock(state->mutex);
    if (!RoomLocked(file, offset + amount))
        return SQLITE_FULL;
    RememberLocked(file);
    return file->real->pMethods->xWrite(file->real, data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    DiskFile* file = As(f);
    if (!Watched(file))
        return file->real->pMethods->xTruncate(file->real, size);
    if (!Change())
        return SQLITE_IOERR_TRUNCATE;
    std::lock_guard lock(state->mutex);
    // Shrinking always has room; only a truncation that extends the file is measured against the
    // capacity.
    if (!RoomLocked(file, size))
        return SQLITE_FULL;
    RememberLocked(file);
    return file->real->pMethods->xTruncate(file->real, size);
}
int Sync(sqlite3_file* f, int flags) {
    DiskFile* file = As(f);
    if (!Watched(file))
        return file->real->pMethods->xSync(file->real, flags);
    if (!Change())
        return SQLITE_IOERR_FSYNC;
    std::lock_guard lock(state->mutex);
    const int result = file->real->pMethods->xSync(file->real, flags);
    // Only a sync that worked makes the present contents the ones a power cut leaves; after a
    // failed one the older contents stay stored.
    if (result == SQLITE_OK)
        state->lastSynced.erase(*file->path);
    return result;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return As(f)->real->pMethods->xFileSize(As(f)->real, size);
}
int Lock(sqlite3_file* f, int level) {
    return As(f)->real->pMethods->xLock(As(f)->real, level);
}
int Unlock(sqlite3_file* f, int level) {
    return As(f)->real->pMethods->xUnlock(As(f)->real, level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return As(f)->real->pMethods->xCheckReservedLock(As(f)->real, out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return As(f)->real->pMethods->xFileControl(As(f)->real, op, arg);
}
int SectorSize(sqlite3_file* f) {
    return As(f)->real->pMethods->xSectorSize(As(f)->real);
}
int DeviceCharacteristics(sqlite3_file* f) {
    return As(f)->real->pMethods->xDeviceCharacteristics(As(f)->real);
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    DiskFile* file = As(f);
    // Mapping without extend cannot grow the index. Extending it is held to the capacity, but does
    // not count as a change.
    if (Watched(file) && extend) {
        std::lock_guard lock(state->mutex);
        std::error_code error;
        const std::uintmax_t had = fs::file_size(*file->path + "-shm", error);
        // Regions count from 0: region 1 of 32768 bytes needs a file of 65536, so if 32768 are
        // there already, another 32768 must fit. An index whose size cannot be read counts as 0
        // bytes.
        const auto needed = static_cast<std::uintmax_t>(region + 1) * static_cast<unsigned>(size);
        if (state->capacity && needed > (error ? 0 : had) &&
            UsedLocked() + needed - (error ? 0 : had) > *state->capacity) {
            return SQLITE_IOERR_SHMSIZE;
        }
    }
    return file->real->pMethods->xShmMap(file->real, region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return As(f)->real->pMethods->xShmLock(As(f)->real, offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    As(f)->real->pMethods->xShmBarrier(As(f)->real);
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return As(f)->real->pMethods->xShmUnmap(As(f)->real, deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return As(f)->real->pMethods->xFetch(As(f)->real, offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return As(f)->real->pMethods->xUnfetch(As(f)->real, offset, page);
}

const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    DiskFile* file = As(f);
    // The real VFS's file starts right after ours, in the extra room the constructor asks for
    // through szOsFile.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // SQLite calls xClose only when pMethods is set, so it stays null until there is a real file
    // to close.
    file->base.pMethods = nullptr;
    file->path = nullptr;
    file->inFolder = false;
    const int result = real->xOpen(real, name, file->real, flags, outFlags);
    // Tests the methods and not the result: an xOpen that fails but sets them must still be
    // closed.
    if (file->real->pMethods) {
        file->base.pMethods = &kMethods;
        file->path = new std::string(name ? name : "");
        // SQLite passes a null name for some temporary files; those are never watched.
        file->inFolder = name && state && file->path->starts_with(state->folder);
    }
    return result;
}

// Forgets the synced contents, so that a file made later under the same name starts afresh. A
// deletion is not counted as a change.
int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    if (state && name) {
        std::lock_guard lock(state->mutex);
        state->lastSynced.erase(name);
    }
    return real->xDelete(real, name, syncDirectory);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return real->xDlOpen(real, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    real->xDlError(real, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return real->xDlSym(real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    real->xDlClose(real, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return real->xCurrentTime(real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return real->xGetLastError ? real->xGetLastError(real, size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return real->xCurrentTimeInt64(real, out);
}
}  // namespace

TestDisk::TestDisk(const std::filesystem::path& folder) {
    if (state)
        throw std::logic_error("one TestDisk at a time");
    // Registers the built-in VFSes, which the lookup below depends on.
    if (sqlite3_initialize() != SQLITE_OK)
        throw std::runtime_error("SQLite does not start");
    state = new DiskState();
    // The closing slash keeps a sibling out: "/tmp/a/" is no prefix of "/tmp/ab/x". The path is
    // canonical because Open compares it as plain text with the names SQLite passes.
    state->folder = fs::canonical(folder).string() + "/";
    // Must come before the registration below, or the default found would be this disk itself.
    real = sqlite3_vfs_find(nullptr);
    // Version 2 covers xCurrentTimeInt64 and leaves out the system-call hooks of version 3.
    disk.iVersion = 2;
    disk.szOsFile = static_cast<int>(sizeof(DiskFile)) + real->szOsFile;
    disk.mxPathname = real->mxPathname;
    disk.zName = "swivel-test-disk";
    disk.xOpen = Open;
    disk.xDelete = Delete;
    disk.xAccess = Access;
    disk.xFullPathname = FullPathname;
    disk.xDlOpen = DlOpen;
    disk.xDlError = DlError;
    disk.xDlSym = DlSym;
    disk.xDlClose = DlClose;
    disk.xRandomness = Randomness;
    disk.xSleep = Sleep;
    disk.xCurrentTime = CurrentTime;
    disk.xGetLastError = GetLastError;
    disk.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&disk, 1);
}

TestDisk::~TestDisk() {
    sqlite3_vfs_unregister(&disk);
    // Unregistering the default leaves the choice of the next one to SQLite, so the real VFS is
    // made the default again explicitly.
    sqlite3_vfs_register(real, 1);
    delete state;
    state = nullptr;
}

void TestDisk::SetCapacity(std::optional<std::uintmax_t> bytes) {
    std::lock_guard lock(state->mutex);
    state->capacity = bytes;
}

void TestDisk::FillUp() {
    std::lock_guard lock(state->mutex);
    state->capacity = UsedLocked();
}

std::uintmax_t TestDisk::used() const {
    std::lock_guard lock(state->mutex);
    return UsedLocked();
}

void TestDisk::FailChange(int n) {
    std::lock_guard lock(state->mutex);
    state->failIn = n;
}

int TestDisk::changes() const {
    std::lock_guard lock(state->mutex);
    return state->changes;
}

void TestDisk::BeforeEachChange(std::function<void()> call) {
    std::lock_guard lock(state->mutex);
    state->beforeChange = std::move(call);
}

// Files already in the target folder stay unless one of the same name is written over them.
void TestDisk::CopyAsAfterPowerCut(const std::filesystem::path& to) const {
    std::lock_guard lock(state->mutex);
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(state->folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.ends_with("-shm"))
            continue;
        const std::string path = state->folder + name;
        std::string bytes;
        // An entry means the file changed since its last sync, so the stored bytes are used;
        // without one, what is on disk now is what was synced, or was never changed through this
        // disk.
        if (auto synced = state->lastSynced.find(path); synced != state->lastSynced.end()) {
            bytes = synced->second;
        } else {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::ofstream(to / name, std::ios::binary | std::ios::trunc) << bytes;
    }
}

}  // namespace testing_support
