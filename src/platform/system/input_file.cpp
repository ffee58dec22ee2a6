#include "platform/system/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace engine {

namespace {
std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string NotAFile(mode_t mode) {
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISFIFO(mode)                 ? "a pipe"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "something else";
    return std::string("is ") + kind + ", not a file";
}

std::string TooLarge(std::size_t maxBytes) {
    return "is larger than " + std::to_string(maxBytes / 1024) + " KiB";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};
}  // namespace

InputFile ReadInputFile(const std::filesystem::path& file, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe waits until something opens it for writing.
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0) {
        const int error = errno;
        if (error == ENOENT)
            return {std::nullopt, "does not exist"};
        // A socket cannot be opened at all: say what it is rather than the system's word.
        struct stat status {};
        if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return {std::nullopt, NotAFile(status.st_mode)};
        return {std::nullopt, "cannot be read (" + Reason(error) + ")"};
    }
    // What was opened, not what the name pointed at a moment before.
    struct stat status {};
    if (::fstat(in.get(), &status) != 0)
        return {std::nullopt, "cannot be read (" + Reason(errno) + ")"};
    if (!S_ISREG(status.st_mode))
        return {std::nullopt, NotAFile(status.st_mode)};
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        return {std::nullopt, TooLarge(maxBytes)};
    // A file still growing is read no further than one byte past the limit.
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 64 * 1024> piece;
    while (text.size() <= maxBytes) {
        const std::size_t wanted = std::min(piece.size(), maxBytes + 1 - text.size());
        const ssize_t got = ::read(in.get(), piece.data(), wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {std::nullopt, "cannot be read (" + Reason(errno) + ")"};
        if (got == 0)
            break;
        text.append(piece.data(), static_cast<std::size_t>(got));
    }
    if (text.size() > maxBytes)
        return {std::nullopt, TooLarge(maxBytes)};
    return {std::move(text), ""};
}

}  // namespace engine
