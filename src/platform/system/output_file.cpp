/*
 * Collects bytes in memory and sends them to a descriptor, either straight into the target or into
 * a temporary that Close renames over it. The constructor makes that choice, and from then on
 * written_ == target_ means writing in place. The first failure stays in failure_, which turns
 * later writes into nothing until Close throws it.
 */
#include "platform/system/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

namespace {
// Enough to keep a recording's many short lines to few writes.
constexpr std::size_t kHeldBytes = 64 * 1024;

// Together with the process id this keeps temporary names distinct, even for two files with the
// same target open at once.
std::atomic<unsigned> temporaries{0};

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}
}  // namespace

OutputFile::OutputFile(std::filesystem::path file, std::string what, Mode mode)
    : file_(std::move(file)), target_(file_), written_(file_), what_(std::move(what)) {
    struct stat status {};
    const bool exists = ::stat(file_.c_str(), &status) == 0;
    if (mode == Mode::Streamed || (exists && !S_ISREG(status.st_mode))) {
        fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    } else {
        // A link goes on naming what it named: the file it leads to is the one replaced.
        std::error_code unresolved;
        // Renaming over a link would replace the link itself. For a file that does not exist yet,
        // target_ stays as given.
        if (std::filesystem::path real = std::filesystem::canonical(file_, unresolved);
            exists && !unresolved)
            target_ = real;
        written_ = target_;
        written_ += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaries);
        // O_EXCL refuses a name already taken instead of overwriting it. The old file's permission
        // bits are asked for because the rename puts this file in its place.
        fd_ = ::open(written_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     exists ? status.st_mode & 07777 : 0666);
    }
    if (fd_ < 0)
        throw OutputError("cannot write " + what_ + " " + file_.string() + " (" + Reason(errno) +
                          ")");
    // Remembered for Close, which syncs regular files only: fsync fails on a pipe or terminal.
    struct stat opened {};
    regular_ = ::fstat(fd_, &opened) == 0 && S_ISREG(opened.st_mode);
}

OutputFile::~OutputFile() {
    if (fd_ < 0)
        return;
    // A destructor must not throw, so a failure of this last flush goes unsaid. A temporary needs
    // no flush, as Discard deletes it.
    if (written_ == target_)
        Flush();
    Discard();
}

OutputFile::OutputFile(OutputFile&& other) noexcept {
    *this = std::move(other);
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            Discard();
        file_ = std::move(other.file_);
        target_ = std::move(other.target_);
        written_ = std::move(other.written_);
        what_ = std::move(other.what_);
        // Leaves the source without a descriptor, so its destructor neither closes the file nor
        // deletes the temporary.
        fd_ = std::exchange(other.fd_, -1);
        regular_ = other.regular_;
        held_ = std::move(other.held_);
        failure_ = std::move(other.failure_);
    }
    return *this;
}

void OutputFile::Write(std::string_view bytes) {
    if (fd_ < 0 || failure_)
        return;
    held_.append(bytes);
    if (held_.size() >= kHeldBytes)
        Flush();
}

bool OutputFile::Flush() {
    if (failure_)
        return false;
    // One write may take only part: of 100 bytes perhaps 60, and the next pass sends the other 40.
    // A result of 0 counts as EIO, since retrying could loop forever.
    std::size_t done = 0;
    while (fd_ >= 0 && done < held_.size()) {
        const ssize_t wrote = ::write(fd_, held_.data() + done, held_.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            Fail(wrote < 0 ? errno : EIO);
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    held_.clear();
    return true;
}

void OutputFile::Close() {
    if (fd_ >= 0) {
        Flush();
        // A full disk or a quota may only show at the sync.
        if (!failure_ && regular_ && ::fsync(fd_) != 0)
            Fail(errno);
        // Linux has let the descriptor go even when close reports EINTR.
        if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR)
            Fail(errno);
        if (!failure_ && written_ != target_ && ::rename(written_.c_str(), target_.c_str()) != 0)
            Fail(errno);
        if (failure_ && written_ != target_)
            ::unlink(written_.c_str());
    }
    if (failure_)
        throw OutputError(*failure_);
}

void OutputFile::Fail(int error) {
    if (!failure_)
        failure_ = "cannot write " + what_ + " " + file_.string() + " (" + Reason(error) + ")";
    held_.clear();
}

void OutputFile::Discard() {
    ::close(std::exchange(fd_, -1));
    if (written_ != target_)
        ::unlink(written_.c_str());
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes,
                    const std::string& what) {
    OutputFile out(file, what, OutputFile::Mode::Whole);
    out.Write(bytes);
    out.Close();
}

}  // namespace engine
