#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/first_level_pulls.h"
#include "platform/store/store_file_fixture.h"
#include "support/game_process.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;
using Saved = std::map<std::string, std::string>;

constexpr int kKills = 20;

// What one trial found: where the game was killed, the save it left, and what a restart made of
// it. Trials run side by side, so they only gather; the test thread judges.
struct Trial {
    unsigned seed = 0;
    // The frame of the line that opened the window, the frame the kill was aimed at, the frame of
    // the line that set it off, and the last frame the killed game traced.
    std::uint64_t openedFrame = 0;
    std::uint64_t killFrame = 0;
    std::optional<std::uint64_t> setOffFrame;
    std::uint64_t landedFrame = 0;
    bool killedInTheWindow = false;
    std::string killedOutput;
    bool intact = false;
    Saved killed;
    bool restartedCleanly = false;
    std::string restartOutput;
    bool keptCopies = false;
    Saved restarted;
    // The analytics events the restart logged.
    std::vector<std::string> restartEvents;
};

// One kind of progress that must survive a kill: the headless game plays `script`, and is
// killed at a random frame within `windowFrames` of the first trace line that `opens` the
// window. `check` judges the save a restart finds, given the save the killed run left.
//
// The kill goes out as the first line at or past the aimed frame is read, so the window must end
// on a frame that traces, the last of the work: a kill aimed past it would wait for whatever the
// game traces next, which may be its exit ten minutes of game time on. The trials check that
// every kill was set off inside the window.
struct KillCase {
    const char* name;
    std::vector<std::string> setup;  // extra command-line options
    std::string script;
    std::function<bool(const Json&)> opens;
    int windowFrames;
    std::function<void(const Trial& trial)> check;
    // Printed for each trial, as left by the kill and after the restart.
    std::vector<std::string> shownKeys;
    // Whether the kill left the work half done; some trial must, or the window is off.
    std::function<bool(const Saved& killed)> halfDone;
};

// Wins the first level, then lets the reward pay. Each script then waits far longer than a kill
// takes to land: on a loaded machine the trace is read late, and a run that ended first is a
// trial lost.
const std::string kWinTheFirstLevel =
    std::string("wait 0.5\ntap PlayButton\nwait 0.3\n") + app::kFirstLevelPulls + "wait 600\n";

int IntOr(const Saved& saved, const std::string& key, int otherwise) {
    const auto found = saved.find(key);
    return found == saved.end() ? otherwise : std::stoi(found->second);
}

bool SavesKey(const Json& line, const char* key) {
    if (line["ev"] != "store.save")
        return false;
    const Json& keys = line["keys"];
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool WinPending(const Saved& saved) {
    const auto found = saved.find("winPending");
    return found != saved.end() && !found->second.empty();
}

// The reward is won at the finish line: once the level advance is saved, gold plus what is still
// owed is the reward; killed between the finish and the advance, the win waits in winPending.
// Either way a restart pays it all.
void CheckTheReward(const Trial& trial) {
    const bool advanced = IntOr(trial.killed, "level", 1) == 2;
    const bool won = advanced || WinPending(trial.killed);
    EXPECT_EQ(IntOr(trial.killed, "gold", 0) + std::max(IntOr(trial.killed, "rewardOwed", 0), 0),
              advanced ? 100 : 0);
    EXPECT_EQ(IntOr(trial.restarted, "gold", 0), won ? 100 : 0);
    EXPECT_LE(IntOr(trial.restarted, "rewardOwed", 0), 0);
}

// The win is the player's from the finish line on: killed at any moment after it, the restart
// finds the level advanced and the reward paid, and logs the completion if the kill came first.
void CheckTheWin(const Trial& trial) {
    EXPECT_EQ(IntOr(trial.restarted, "level", 1), 2);
    EXPECT_EQ(IntOr(trial.restarted, "gold", 0), 100);
    EXPECT_LE(IntOr(trial.restarted, "rewardOwed", 0), 0);
    EXPECT_FALSE(WinPending(trial.restarted));
    if (WinPending(trial.killed)) {
        EXPECT_EQ(
            std::count(trial.restartEvents.begin(), trial.restartEvents.end(), "Level_1_Completed"),
            1);
    }
}

// The video earns its 200 gold on top of the level's 100 as the viewer closes it, and the gold is
// saved before that frame ends: a kill inside the frame may find either, one after it the 300.
void CheckTheVideosGold(const Trial& trial) {
    const int kept =
        IntOr(trial.killed, "gold", 0) + std::max(IntOr(trial.killed, "rewardOwed", 0), 0);
    if (trial.landedFrame > trial.openedFrame) {
        EXPECT_EQ(kept, 300) << "the game lived past the frame that earned it";
    } else {
        EXPECT_TRUE(kept == 100 || kept == 300) << kept;
    }
    EXPECT_EQ(IntOr(trial.restarted, "gold", 0), kept);
}

// Opens the shop with 1000 gold and buys the second skin (200 gold) with one tap.
constexpr const char* kBuyTheSecondSkin = R"(wait 0.5
tap ShopButton
wait 0.8
tap SkinTile1
wait 600
)";

bool SecondSkinUnlocked(const Saved& saved) {
    const auto skin = saved.find("skin");
    if (skin == saved.end())
        return false;
    return !Json::parse(skin->second)["ListCommonSkin"][1]["isLock"].get<bool>();
}

// The purchase is all or nothing: either the gold is charged and the skin unlocked, or neither.
void CheckThePurchase(const Trial& trial) {
    for (const Saved* saved : {&trial.killed, &trial.restarted}) {
        const int charged = SecondSkinUnlocked(*saved) ? 200 : 0;
        EXPECT_EQ(IntOr(*saved, "gold", 0) + charged, 1000);
    }
    EXPECT_EQ(SecondSkinUnlocked(trial.killed), SecondSkinUnlocked(trial.restarted));
}

const KillCase kCases[] = {
    {"RewardPayout",
     {"--scene", "MainScene"},
     kWinTheFirstLevel,
     [](const Json& line) { return SavesKey(line, "level"); },
     // From the level advance to the last coin's landing: 0.8 s, nine gaps of 0.1 s, 25 frames
     // of flight, and the frame it lands in.
     48 + 54 + 25 + 1,
     CheckTheReward,
     {"level", "gold", "rewardOwed"},
     [](const Saved& killed) { return IntOr(killed, "rewardOwed", 0) > 0; }},
    {"ShopPurchase",
     {"--scene", "MainScene", "--set", "gold=1000"},
     kBuyTheSecondSkin,
     [](const Json& line) { return line["ev"] == "active" && line["name"] == "ShopPanel"; },
     // From the shop opening to the frame that buys: the panel opens 12 frames after the shop
     // button's click, the tile is tapped 48 frames after that click and buys two frames on.
     48 - 12 + 2 + 1,
     CheckThePurchase,
     {"gold"},
     {}},
    {"WinCelebration",
     {"--scene", "MainScene"},
     kWinTheFirstLevel,
     [](const Json& line) { return line["ev"] == "finish" && line["racer"] == "player"; },
     // From the player's arrival to the level advance on the first level: the carry, the turn,
     // the camera's first second, the 2 s before the win panel, and the frame it opens in.
     320 + 1,
     CheckTheWin,
     {"level", "gold", "rewardOwed", "winPending"},
     [](const Saved& killed) { return WinPending(killed); }},
    {"DoubleGoldVideo",
     {"--scene", "MainScene"},
     kWinTheFirstLevel.substr(0, kWinTheFirstLevel.rfind("wait 600")) +
         "wait 10\ntap DoubleGoldButton\nwait 600\n",
     [](const Json& line) {
         return line["ev"] == "ad" && line["call"] == "close" && line["format"] == "rewarded" &&
                line["reward_earned"] == true;
     },
     // The frame the viewer closes the video, and the next, in which its unit loads again.
     2,
     CheckTheVideosGold,
     {"gold", "rewardOwed"},
     {}},
};

// Follows a trace file while the game writes it, one whole line at a time.
class TraceFollower {
public:
    explicit TraceFollower(fs::path file) : file_(std::move(file)) {}

    std::optional<Json> Next() {
        if (!in_.is_open()) {
            in_.open(file_);
            if (!in_.is_open())
                return std::nullopt;
        }
        char c = 0;
        while (in_.get(c)) {
            if (c != '\n') {
                partial_ += c;
                continue;
            }
            Json line = Json::parse(partial_);
            partial_.clear();
            return line;
        }
        in_.clear();  // at the end for now; the game may write more
        return std::nullopt;
    }

private:
    fs::path file_;
    std::ifstream in_;
    std::string partial_;
};

void PrintTo(const KillCase& kind, std::ostream* out) {
    *out << kind.name;
}

class KillTrials : public testing::TestWithParam<KillCase> {
protected:
    void SetUp() override { std::ofstream(root / "play.script") << GetParam().script; }

    // Plays until a random frame of the window, kills the game there, then restarts it.
    Trial Play(const fs::path& data, unsigned seed) const {
        Trial trial;
        fs::create_directories(data);
        const fs::path trace = data / "trace.jsonl";
        std::vector<std::string> args{"--headless",
                                      "--data-dir",
                                      data.string(),
                                      "--trace",
                                      trace.string(),
                                      "--script",
                                      (root / "play.script").string(),
                                      "--seed",
                                      "7"};
        args.insert(args.end(), GetParam().setup.begin(), GetParam().setup.end());
        {
            testing_support::GameProcess game(args, data / "killed.out");
            std::mt19937 random(seed);
            TraceFollower lines(trace);
            std::optional<std::uint64_t> killAt;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (std::chrono::steady_clock::now() < deadline) {
                std::optional<Json> line = lines.Next();
                if (!line) {
                    if (game.Exited())
                        break;
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                    continue;
                }
                const std::uint64_t frame = (*line)["f"];
                if (!killAt && GetParam().opens(*line)) {
                    trial.openedFrame = frame;
                    killAt = frame + std::uniform_int_distribution<std::uint64_t>(
                                         0, GetParam().windowFrames - 1)(random);
                }
                if (killAt && frame >= *killAt) {
                    trial.setOffFrame = frame;
                    break;
                }
            }
            // A run the window never killed is killed now, rather than waited for to its end.
            game.Kill();
            const int status = game.Wait();
            trial.seed = seed;
            trial.killFrame = killAt.value_or(0);
            // The trace is written through at once: its last line is the last frame the game
            // lived to trace.
            trial.landedFrame = trial.killFrame;
            while (std::optional<Json> line = lines.Next())
                trial.landedFrame = std::max<std::uint64_t>(trial.landedFrame, (*line)["f"]);
            trial.killedInTheWindow =
                WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && trial.setOffFrame &&
                *trial.setOffFrame < trial.openedFrame + GetParam().windowFrames;
            trial.killedOutput = testing_support::ReadText(data / "killed.out");
        }
        const fs::path save = data / "settings.sqlite";
        trial.intact = testing_support::FileIsIntact(save);
        trial.killed = testing_support::ReadSavedFile(save);

        const fs::path restartTrace = data / "restart.jsonl";
        testing_support::GameProcess restart(
            {"--headless", "--data-dir", data.string(), "--scene", "MainScene", "--seconds", "0.1",
             "--trace", restartTrace.string()},
            data / "restart.out");
        const int status = restart.Wait();
        trial.restartOutput = testing_support::ReadText(data / "restart.out");
        trial.restartedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                                 trial.restartOutput.find("unreadable") == std::string::npos;
        for (const auto& entry : fs::directory_iterator(data))
            trial.keptCopies |= entry.path().string().find(".corrupt-") != std::string::npos;
        trial.restarted = testing_support::ReadSavedFile(save);
        TraceFollower restartLines(restartTrace);
        while (std::optional<Json> line = restartLines.Next()) {
            if ((*line)["ev"] == "analytics")
                trial.restartEvents.push_back((*line)["name"]);
        }
        return trial;
    }

    const testing_support::TempFolder temp{"kills"};
    const fs::path root = temp.path();
};

// A few at a time: each run loads the whole game, which takes seconds under the sanitizers.
constexpr int kSideBySide = 4;

// The seed of a run of trials: SWIVEL_KILL_SEED when set, to play a run again; otherwise a fresh
// one, printed.
unsigned FirstSeed() {
    if (const char* given = std::getenv("SWIVEL_KILL_SEED"))
        return static_cast<unsigned>(std::stoul(given));
    return std::random_device()();
}

TEST_P(KillTrials, EveryKillLeavesASaveThatOpensCleanlyAndARestartFinishesTheJob) {
    const unsigned first = FirstSeed();
    std::printf("%s: seeded with %u (SWIVEL_KILL_SEED=%u plays these kills again)\n",
                GetParam().name, first, first);
    std::vector<unsigned> seed(kKills);
    for (int i = 0; i < kKills; ++i)
        seed[i] = first + static_cast<unsigned>(i);
    std::vector<Trial> trials(kKills);
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    workers.reserve(kSideBySide);
    for (int w = 0; w < kSideBySide; ++w) {
        workers.emplace_back([&] {
            for (int i = next++; i < kKills; i = next++)
                trials[i] = Play(root / std::to_string(i), seed[i]);
        });
    }
    for (auto& worker : workers)
        worker.join();

    int halfDone = 0;
    for (int i = 0; i < kKills; ++i) {
        const Trial& trial = trials[i];
        SCOPED_TRACE("trial " + std::to_string(i) + ", seed " + std::to_string(trial.seed) +
                     ", last frame traced " + std::to_string(trial.landedFrame));
        std::string shown;
        for (const auto& key : GetParam().shownKeys) {
            shown += " " + key + "=" + (trial.killed.count(key) ? trial.killed.at(key) : "-") +
                     "->" + (trial.restarted.count(key) ? trial.restarted.at(key) : "-");
        }
        std::printf("seed %u, aimed at frame %llu, last frame traced %llu:%s\n", trial.seed,
                    static_cast<unsigned long long>(trial.killFrame),
                    static_cast<unsigned long long>(trial.landedFrame), shown.c_str());
        EXPECT_TRUE(trial.killedInTheWindow)
            << "the game was not killed inside the window, frames " << trial.openedFrame << " to "
            << trial.openedFrame + GetParam().windowFrames - 1 << "; the kill went out at frame "
            << (trial.setOffFrame ? std::to_string(*trial.setOffFrame) : "none") << ":\n"
            << trial.killedOutput;
        EXPECT_TRUE(trial.intact);
        EXPECT_TRUE(trial.restartedCleanly) << trial.restartOutput;
        EXPECT_FALSE(trial.keptCopies) << "a sound save was moved aside";
        GetParam().check(trial);
        halfDone += GetParam().halfDone && GetParam().halfDone(trial.killed);
    }
    if (GetParam().halfDone) {
        EXPECT_GT(halfDone, 0) << "no kill landed in the middle of the work";
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, KillTrials, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<KillCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
