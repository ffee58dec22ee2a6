#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/watched_child.h"

extern char** environ;

namespace testing_support {

// The real game binary, run with the given options; stdout and stderr go to `output`.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& output) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(SWIVEL_BINARY));
        for (const auto& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        // posix_spawn finds the end of the arguments by this null.
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // Must follow the open: stderr copies descriptor 1, so both streams share one file and one
        // write position.
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        EXPECT_EQ(posix_spawn(&pid_, SWIVEL_BINARY, &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
    }
    // A run still going when the test is done is killed.
    ~GameProcess() {
        // kill with pid -1 would signal all processes this user may signal, and a reaped pid may
        // belong to another process.
        if (pid_ > 0 && !status_) {
            Kill();
            Wait();
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Exited() {
        int status = 0;
        if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_)
            status_ = status;
        return status_.has_value();
    }
    // The wait status (see waitpid).
    int Wait() {
        int status = 0;
        if (!status_ && waitpid(pid_, &status, 0) == pid_)
            status_ = status;
        return status_.value_or(-1);
    }
    // Nothing once the run has been waited for: its process id may be another's by then.
    void Kill() {
        if (pid_ > 0 && !status_)
            kill(pid_, SIGKILL);
    }
    // As Wait, but a run that outlives or outreads the limits is killed, and says why.
    Watched WaitWatched(ChildLimits limits = {}) {
        if (status_)
            return {*status_, ""};
        Watched watched = testing_support::WaitWatched(pid_, limits);
        status_ = watched.status;
        return watched;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
