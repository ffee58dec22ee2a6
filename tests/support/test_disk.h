#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace testing_support {

// A disk for the files of one folder, as SQLite sees them: of a chosen size, with a change that
// fails on purpose, and able to show what a power cut would leave of its files. While one lives
// it is SQLite's default VFS, over the real one; files outside the folder pass straight through.
// SQLite calls it from any thread.
class TestDisk {
public:
    explicit TestDisk(const std::filesystem::path& folder);
    ~TestDisk();
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;

    // The most bytes the folder's files may hold together (the journal's shared index
    // included); none: as much as the real disk. A write that would go past it fails as on a
    // full disk, and so does mapping a new part of the shared index.
    void SetCapacity(std::optional<std::uintmax_t> bytes);
    // No file may grow from now on.
    void FillUp();
    // What the folder's files hold now, together.
    std::uintmax_t used() const;

    // The n-th change (a write, truncation or sync of a file in the folder) from now fails as an
    // I/O error; 0: none does.
    void FailChange(int n);
    // Changes made to the folder's files while the disk lived.
    int changes() const;
    // Runs before each change, on the thread making it.
    void BeforeEachChange(std::function<void()> call);

    // Writes the folder's files to `to` as a power cut now would leave them: each as it was when
    // it was last synced. The shared index (-shm) lives in memory, and is left out.
    void CopyAsAfterPowerCut(const std::filesystem::path& to) const;
};

}  // namespace testing_support
