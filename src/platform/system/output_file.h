#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file that could not be written; the message names it and says why.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One file a run writes, with every write, flush and close checked. A Whole file is written
// under a temporary name beside its own and renamed over it on Close, so that a write that fails
// or is cut short never leaves half a file under the name; a Streamed one is written in place as
// it goes (a trace, read while the run goes on, whole up to a kill). A target that exists but is
// not a regular file (/dev/full, a pipe, a terminal) cannot be renamed over and is written in
// place either way. Nothing here creates a folder.
class OutputFile {
public:
    enum class Mode { Whole, Streamed };

    OutputFile() = default;
    // `what` words the messages ("the trace file"). Throws OutputError when it cannot be opened.
    OutputFile(std::filesystem::path file, std::string what, Mode mode);
    // A Whole file not closed leaves nothing behind.
    ~OutputFile();
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool open() const { return fd_ >= 0; }
    // Held until Flush, Close or a full buffer. After a failure nothing more is written.
    void Write(std::string_view bytes);
    // Sends what is held to the file; false once anything has failed.
    bool Flush();
    // Flushes, syncs and closes the file (and gives a Whole one its name). Throws OutputError
    // with the first failure; a failed Whole file is removed, leaving the old one as it was.
    void Close();
    // The first failure, as Close would throw it.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    void Fail(int error);
    void Discard();

    // The name as given, for the messages, and the file it names.
    std::filesystem::path file_;
    std::filesystem::path target_;
    // Where the bytes go until Close: the target itself, or its temporary.
    std::filesystem::path written_;
    std::string what_;
    int fd_ = -1;
    bool regular_ = false;
    std::string held_;
    std::optional<std::string> failure_;
};

// Writes `bytes` as the whole of `file`, as a Whole OutputFile. Throws OutputError.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes,
                    const std::string& what);

}  // namespace engine
