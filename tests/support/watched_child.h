#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace testing_support {

// How long a child may run and how much it may read before it is taken for one that never ends:
// far past what an honest run takes, yet short of harming a shared machine.
struct ChildLimits {
    std::chrono::seconds time{20};
    std::uint64_t bytesRead = 100u << 20;
};

struct Watched {
    int status = -1;        // as waitpid gives it
    std::string killedFor;  // empty when the child ended by itself
};

// The bytes a process has asked the kernel to read so far (rchar), or 0 once it has gone.
inline std::uint64_t BytesRead(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

// Waits for the child, killing it when it outruns the limits.
inline Watched WaitWatched(pid_t pid, ChildLimits limits) {
    const auto start = std::chrono::steady_clock::now();
    Watched watched;
    while (waitpid(pid, &watched.status, WNOHANG) != pid) {
        if (BytesRead(pid) > limits.bytesRead) {
            watched.killedFor =
                "it read more than " + std::to_string(limits.bytesRead >> 20) + " MiB";
        } else if (std::chrono::steady_clock::now() - start > limits.time) {
            watched.killedFor =
                "it was still running after " + std::to_string(limits.time.count()) + " s";
        }
        if (!watched.killedFor.empty()) {
            kill(pid, SIGKILL);
            waitpid(pid, &watched.status, 0);
            return watched;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return watched;
}

struct ChildAnswer {
    Watched watched;
    std::string said;  // what the body returned, when the child ended by itself
};

// Runs `body` in a forked copy of this (single-threaded) test and hands back what it returned;
// a body that reads for ever or never returns is killed rather than taking the test with it.
inline ChildAnswer RunInChild(const std::function<std::string()>& body, ChildLimits limits = {}) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {{-1, "no pipe"}, ""};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        const std::string said = body();
        ssize_t ignored = write(pipeEnds[1], said.data(), said.size());
        (void)ignored;
        _exit(0);
    }
    close(pipeEnds[1]);
    ChildAnswer answer;
    answer.watched = WaitWatched(pid, limits);
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.said.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    return answer;
}

}  // namespace testing_support
