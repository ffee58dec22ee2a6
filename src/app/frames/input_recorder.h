#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/pointer_input.h"
#include "platform/runtime/subsystem.h"
#include "platform/system/output_file.h"

namespace engine {
class World;
}

namespace app {

// What a replay needs to start as the recorded run started.
struct RecordingStart {
    std::uint64_t seed = 0;
    std::string scene;
    bool developmentRun = false;
    bool adsClosedByViewer = false;
};

// Writes the input a run takes as a script of the headless runner: the run's start (seed, scene,
// every stored value), then each frame's length and the pointer, typing, app-state, screen-size
// and time-scale changes that came in before it, so a headless replay takes the same input on
// the same frames. As a subsystem it hears of every frame before and after it runs.
class InputRecorder final : public engine::Subsystem, public engine::InputObserver {
public:
    explicit InputRecorder(engine::World& world);
    ~InputRecorder() override;

    // Opens the file and writes the start. The recording takes the file's name only when it is
    // finished, so a run that dies leaves no cut-off script to replay as if it were whole.
    // Throws std::runtime_error naming the file when it cannot be written.
    void Begin(const std::filesystem::path& file, const RecordingStart& start);
    bool recording() const { return out_.open(); }

    // A script line that changed the world directly (`type`), written as it came.
    void NoteLine(const std::string& line);

    // Writes down each frame's length and the input that came in before it.
    void BeforeFrame(double dt) override;
    void AfterFrame() override;
    // Writes what is still held back and closes the file. Throws std::runtime_error naming the
    // file when any of it could not be written.
    void Finish();

    void PointerQueued(engine::PointerEvent event, glm::vec2 position) override;
    void TextTyped(const std::string& utf8) override;
    void KeyPressed(engine::TextInput::Key key) override;

private:
    void WriteFrames();
    void Write(const std::string& line);

    engine::World& world_;
    engine::OutputFile out_;
    // Lines for the coming frame, written before it.
    std::vector<std::string> waiting_;
    // A run of frames of the same length, written when it ends.
    int runFrames_ = 0;
    double runSeconds_ = 0;
    double timeScale_ = 1.0;
    int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace app
