/*
 * Puts a counting layer between SQLite and its default VFS. Install fills in the VFS table once
 * and registers it; after that, Open pairs each file with the wrapped VFS's own file, and the file
 * functions unwrap that pair and forward the call. Write, Truncate and Delete also raise one
 * shared counter, so a caller learns of changes by comparing two readings of changes(). Install
 * must have found a VFS to wrap before the functions here run, since they use `wrapped` unchecked.
 */
#include "platform/store/write_watch_vfs.h"

#include <sqlite3.h>

namespace engine {

namespace {
sqlite3_vfs watch{};
sqlite3_vfs* wrapped = nullptr;
std::uint64_t changeCount = 0;

// Our file: the wrapped VFS's own file follows it in the same allocation.
struct WatchedFile {
    // Must stay the first member: SQLite only holds a sqlite3_file pointer, and Real casts that
    // same pointer back to WatchedFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<WatchedFile*>(file)->real;
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Counted before the call, so a write that fails moves the count too.
    ++changeCount;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    ++changeCount;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1: no shared-memory or memory-mapped access, so every change passes through Write.
const sqlite3_io_methods kMethods = {
    .iVersion = 1,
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
    .xShmMap = nullptr,
    .xShmLock = nullptr,
    .xShmBarrier = nullptr,
    .xShmUnmap = nullptr,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* watched = reinterpret_cast<WatchedFile*>(file);
    // `watched + 1` is the first byte past our struct, in the room that szOsFile reserves for the
    // wrapped VFS's file.
    watched->real = reinterpret_cast<sqlite3_file*>(watched + 1);
    watched->base.pMethods = nullptr;
    int result = wrapped->xOpen(wrapped, name, watched->real, flags, outFlags);
    // SQLite calls xClose on a file whose methods are set, even after a failed open. Ours are set
    // exactly when the real file has some, so the real file gets its close and the forwarders find
    // methods to call.
    if (watched->real->pMethods)
        watched->base.pMethods = &kMethods;
    return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    // In SQLite's rollback-journal mode, deleting the journal can be what commits a transaction,
    // so a deletion counts as a change.
    ++changeCount;
    return wrapped->xDelete(wrapped, name, syncDirectory);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return wrapped->xAccess(wrapped, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return wrapped->xFullPathname(wrapped, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return wrapped->xRandomness(wrapped, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return wrapped->xSleep(wrapped, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return wrapped->xCurrentTime(wrapped, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return wrapped->xGetLastError ? wrapped->xGetLastError(wrapped, size, out) : 0;
}
}  // namespace

bool WriteWatch::Install(bool asDefault) {
    if (!wrapped) {
        if (sqlite3_initialize() != SQLITE_OK)
            return false;
        // Looked up once, before ours is registered: once ours is the default, this lookup would
        // return `watch` itself and each forwarded call would recurse without end.
        wrapped = sqlite3_vfs_find(nullptr);
        if (!wrapped)
            return false;
        watch.iVersion = 1;
        watch.szOsFile = static_cast<int>(sizeof(WatchedFile)) + wrapped->szOsFile;
        watch.mxPathname = wrapped->mxPathname;
        watch.zName = kVfsName;
        watch.xOpen = Open;
        watch.xDelete = Delete;
        watch.xAccess = Access;
        watch.xFullPathname = FullPathname;
        watch.xDlOpen = nullptr;
        watch.xRandomness = Randomness;
        watch.xSleep = Sleep;
        watch.xCurrentTime = CurrentTime;
        watch.xGetLastError = GetLastError;
    }
    // Reached on repeated calls too: SQLite accepts the same VFS again, and a later call can
    // change whether it is the default.
    return sqlite3_vfs_register(&watch, asDefault ? 1 : 0) == SQLITE_OK;
}

std::uint64_t WriteWatch::changes() {
    return changeCount;
}

}  // namespace engine
