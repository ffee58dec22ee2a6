/*
 * Turns the input of a live run into script lines. Begin writes the start lines, then hooks the
 * recorder up to pointer, text and pause events, which from then on pile up in waiting_ as
 * finished lines. BeforeFrame writes them ahead of the frame that takes them, while frames of
 * equal length with nothing in between are just counted and go out as one `frames` line. Finish
 * writes what is left and closes the file; the destructor calls it too.
 */
#include "app/frames/input_recorder.h"

#include <charconv>
#include <cstdio>
#include <exception>

#include "app/frames/frame_step.h"
#include "app/frames/script.h"
#include "platform/runtime/world.h"
#include "platform/system/screen.h"

namespace app {

namespace {
// The shortest text that reads back as exactly the same number.
template <class Number>
std::string Exact(Number value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

const char* PointerWord(engine::PointerEvent event) {
    switch (event) {
        case engine::PointerEvent::Press:
            return "press";
        case engine::PointerEvent::Move:
            return "move";
        case engine::PointerEvent::Release:
            return "release";
        case engine::PointerEvent::Cancel:
            return "cancel";
    }
    return "";
}
}  // namespace

InputRecorder::InputRecorder(engine::World& world)
    : Subsystem(engine::SubsystemSlot::kInputRecorder), world_(world) {}

InputRecorder::~InputRecorder() {
    // A run that ends early (a stop signal, a failed script line) keeps what it recorded.
    try {
        // An exception that got out of a destructor would end the program, so a failed write is
        // only reported here.
        Finish();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "swivel: %s\n", error.what());
    }
}

void InputRecorder::Begin(const std::filesystem::path& file, const RecordingStart& start) {
    out_ = engine::OutputFile(file, "the recording", engine::OutputFile::Mode::Whole);
    Write("# Recorded by swivel --record; replay it with swivel --headless --script " +
          file.filename().string());
    Write("seed " + std::to_string(start.seed));
    Write("scene " + start.scene);
    if (start.developmentRun)
        Write("dev");
    if (start.adsClosedByViewer)
        Write("ads-closed-by-viewer");
    Write("fresh-store");
    for (const auto& [key, value] : world_.store().values()) {
        if (const int* number = std::get_if<int>(&value)) {
            Write("set " + key + " " + std::to_string(*number));
        } else {
            // Whatever is not an int has to be a string: std::get throws std::bad_variant_access
            // on any other type.
            Write("set-str " + key + " " + QuotedText(std::get<std::string>(value)));
        }
    }
    world_.GetSubsystem<engine::PointerInput>().SetObserver(this);
    world_.GetSubsystem<engine::TextInput>().SetObserver(this);
    // Finish does not take this listener off, so it has to ask recording() itself before it adds a
    // line.
    world_.AddApplicationPauseListener([this](bool paused) {
        if (recording())
            waiting_.push_back(paused ? "input background" : "input foreground");
    });
    // What BeforeFrame compares against. The size starts at the reference, not at the current one,
    // so a window of another size gets its `input screen` line before the first frame.
    timeScale_ = world_.time().timeScale;
    screenWidth_ = engine::Screen::kReferenceWidth;
    screenHeight_ = engine::Screen::kReferenceHeight;
}

void InputRecorder::NoteLine(const std::string& line) {
    if (recording())
        waiting_.push_back(line);
}

void InputRecorder::PointerQueued(engine::PointerEvent event, glm::vec2 position) {
    // Floats in their shortest exact form, which ExactCoordinate reads back unchanged: 0.1f is
    // written as 0.1.
    waiting_.push_back(std::string("input ") + PointerWord(event) + " " + Exact(position.x) + " " +
                       Exact(position.y));
}

void InputRecorder::TextTyped(const std::string& utf8) {
    waiting_.push_back("input text " + QuotedText(utf8));
}

void InputRecorder::KeyPressed(engine::TextInput::Key key) {
    // The key's number is its index in EditingKeyNames(), so the two must keep the same order;
    // at() throws for a number past the list.
    waiting_.push_back("input key " + EditingKeyNames().at(static_cast<size_t>(key)));
}

void InputRecorder::BeforeFrame(double dt) {
    if (!recording())
        return;
    // Changes made between frames, outside the game: the window resized, a script's time scale.
    if (engine::Screen::width() != screenWidth_ || engine::Screen::height() != screenHeight_) {
        screenWidth_ = engine::Screen::width();
        screenHeight_ = engine::Screen::height();
        // Goes in front of the other lines, so a replay has the new size before it queues this
        // frame's pointer events.
        waiting_.insert(waiting_.begin(), "input screen " + std::to_string(screenWidth_) + " " +
                                              std::to_string(screenHeight_));
    }
    if (world_.time().timeScale != timeScale_)
        waiting_.push_back("timescale " + Exact(world_.time().timeScale));
    // A waiting line or a new frame length ends the current run. The counted frames are written
    // first because they ran before this input came in: with 3 frames counted and a press waiting,
    // the file gets `frames 3`, then the press, and this frame starts the count again at 1.
    if (!waiting_.empty() || dt != runSeconds_) {
        WriteFrames();
        for (const std::string& line : waiting_)
            Write(line);
        waiting_.clear();
        runSeconds_ = dt;
    }
    ++runFrames_;
}

void InputRecorder::AfterFrame() {
    // What the game itself changed during the frame is not input.
    timeScale_ = world_.time().timeScale;
}

void InputRecorder::Finish() {
    if (!recording())
        return;
    // Input that came in after the last frame is kept too, behind the frames that ran before it.
    WriteFrames();
    for (const std::string& line : waiting_)
        Write(line);
    waiting_.clear();
    out_.Close();
}

void InputRecorder::WriteFrames() {
    if (runFrames_ == 0)
        return;
    std::string line = "frames " + std::to_string(runFrames_);
    // The usual length is left out, as a ScriptAction starts with the same one: 3 frames give
    // `frames 3`, but at 0.02 seconds each `frames 3 0.02`.
    if (runSeconds_ != kHeadlessFrameSeconds)
        line += " " + Exact(runSeconds_);
    Write(line);
    runFrames_ = 0;
}

void InputRecorder::Write(const std::string& line) {
    out_.Write(line + '\n');
}

}  // namespace app
