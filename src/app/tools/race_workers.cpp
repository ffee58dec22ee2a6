/*
 * Plays a list of races, either one after another here or spread over forked processes. The
 * workers draw job indexes from one counter in shared memory and send each result back as a
 * fixed-size packet through one common pipe. The parent files the packets by index, so records
 * keep the order of the jobs whichever worker finishes first. It reads until the pipe closes, then
 * collects every child, and throws unless all of them ended well and each job came back.
 */
#include "app/tools/race_workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>

namespace tools {

namespace {
// What a worker sends back for one race: small enough that a pipe takes it in one piece.
struct Packet {
    std::uint32_t index = 0;
    std::uint8_t outcome = 0;
    std::int32_t launches = 0;
    std::int32_t overWall = 0;
    std::int32_t bots = 0;
    std::int32_t botFalls = 0;
    std::int32_t stillBots = 0;
    double seconds = 0;
    double cpuSeconds = 0;
};
// POSIX keeps a pipe write of up to PIPE_BUF bytes whole, so packets from workers writing at the
// same time cannot mix. A field added to Packet must also be copied in Work and in PlayRaces.
static_assert(sizeof(Packet) < PIPE_BUF);

// Counts processor time of this process alone, so a race is not charged for the time its worker
// waits for a core.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

RaceRecord Play(const RaceJob& job, const std::vector<PlayStyle>& styles,
                const std::vector<content::LevelLayout>& layouts) {
    double before = CpuSeconds();
    RaceSetup setup;
    setup.level = job.level;
    setup.style = styles.at(static_cast<size_t>(job.style));
    setup.seed = job.seed;
    if (job.layout >= 0)
        setup.layout = &layouts.at(static_cast<size_t>(job.layout));
    RaceResult result = PlayRace(setup);
    return {job, result, CpuSeconds() - before};
}

void WriteAll(int fd, const Packet& packet) {
    const char* data = reinterpret_cast<const char*>(&packet);
    size_t left = sizeof packet;
    while (left > 0) {
        ssize_t written = write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        // Without a pipe the worker has nowhere to report; its nonzero status makes the parent
        // throw.
        if (written <= 0)
            _exit(3);
        data += written;
        left -= static_cast<size_t>(written);
    }
}

// A worker takes the next unplayed job until none is left; the counter is shared by all.
[[noreturn]] void Work(const std::vector<RaceJob>& jobs, const std::vector<PlayStyle>& styles,
                       const std::vector<content::LevelLayout>& layouts,
                       std::atomic<std::uint32_t>& next, int out) {
    try {
        // The atomic increment hands each index to one worker only. Every worker ends by drawing
        // one index past the list, so the counter finishes above the number of jobs.
        for (std::uint32_t i = next++; i < jobs.size(); i = next++) {
            RaceRecord record = Play(jobs[i], styles, layouts);
            Packet packet;
            packet.index = i;
            packet.outcome = static_cast<std::uint8_t>(record.result.outcome);
            packet.launches = record.result.launches;
            packet.overWall = record.result.overWall;
            packet.bots = record.result.bots;
            packet.botFalls = record.result.botFalls;
            packet.stillBots = record.result.stillBots;
            packet.seconds = record.result.seconds;
            packet.cpuSeconds = record.cpuSeconds;
            WriteAll(out, packet);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "swivel sim: a worker stopped: %s\n", error.what());
        _exit(1);
    }
    // Static destructors belong to the parent.
    _exit(0);
}

std::vector<RaceRecord> PlayHere(const std::vector<RaceJob>& jobs,
                                 const std::vector<PlayStyle>& styles,
                                 const std::vector<content::LevelLayout>& layouts,
                                 const std::function<void(size_t)>& progress) {
    std::vector<RaceRecord> records;
    for (const RaceJob& job : jobs) {
        records.push_back(Play(job, styles, layouts));
        progress(records.size());
    }
    return records;
}
}  // namespace

// Level and run are first joined into one number: level 1, run 0 gives 1000004 and level 2, run 0
// gives 2000007, so levels share no number while runs stay below 1000003.
std::uint64_t RaceSeed(std::uint64_t seed, int level, int run) {
    // splitmix64 over the three, so neighbouring runs get unrelated streams.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (static_cast<std::uint64_t>(level) * 1000003u +
                                                      static_cast<std::uint64_t>(run) + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::vector<RaceRecord> PlayRaces(const std::vector<RaceJob>& jobs,
                                  const std::vector<PlayStyle>& styles, int workers,
                                  const std::function<void(size_t done)>& progress,
                                  const std::vector<content::LevelLayout>& layouts) {
    // Nothing is forked here, so what a race throws reaches the caller as it is.
    if (workers <= 1 || jobs.size() <= 1)
        return PlayHere(jobs, styles, layouts, progress);
    // Ordinary memory would be copied at the fork, and each worker would then count for itself and
    // play every job.
    void* shared = mmap(nullptr, sizeof(std::atomic<std::uint32_t>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::runtime_error("cannot share the job counter between workers");
    auto* next = new (shared) std::atomic<std::uint32_t>(0);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        munmap(shared, sizeof *next);
        throw std::runtime_error("cannot open a pipe to the workers");
    }
    // Text still waiting in stdio buffers would be copied into each child, which could write it a
    // second time.
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        pid_t pid = fork();
        if (pid == 0) {
            close(pipeEnds[0]);
            Work(jobs, styles, layouts, *next, pipeEnds[1]);
        }
        // When a fork fails, the workers that did start still play the whole list, but the head
        // count after the reading makes the call throw.
        if (pid > 0)
            children.push_back(pid);
    }
    // The read below reports the end only once no process holds the writing end, so keeping this
    // copy open would leave the parent waiting forever.
    close(pipeEnds[1]);

    std::vector<RaceRecord> records(jobs.size());
    std::vector<bool> arrived(jobs.size(), false);
    size_t done = 0;
    Packet packet;
    while (true) {
        ssize_t got = read(pipeEnds[0], &packet, sizeof packet);
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 means that every worker has exited, the normal way out of the loop.
        if (got != static_cast<ssize_t>(sizeof packet))
            break;
        // Counting an index once keeps `done` equal to the number of different jobs that came
        // back, which the last check relies on.
        if (packet.index >= jobs.size() || arrived[packet.index])
            continue;
        arrived[packet.index] = true;
        RaceRecord& record = records[packet.index];
        record.job = jobs[packet.index];
        record.result.outcome = static_cast<RaceResult::Outcome>(packet.outcome);
        record.result.launches = packet.launches;
        record.result.overWall = packet.overWall;
        record.result.bots = packet.bots;
        record.result.botFalls = packet.botFalls;
        record.result.stillBots = packet.stillBots;
        record.result.seconds = packet.seconds;
        record.cpuSeconds = packet.cpuSeconds;
        progress(++done);
    }
    close(pipeEnds[0]);
    bool failed = children.size() != static_cast<size_t>(workers);
    for (pid_t child : children) {
        int status = 0;
        // A signal can interrupt the wait, so it is repeated until the child is collected and
        // `status` is filled in.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    munmap(shared, sizeof *next);
    if (failed || done != jobs.size()) {
        throw std::runtime_error("a worker failed: " + std::to_string(done) + " of " +
                                 std::to_string(jobs.size()) + " races came back");
    }
    return records;
}

}  // namespace tools
