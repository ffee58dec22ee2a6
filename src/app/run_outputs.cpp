/*
 * Carries out the closing steps of a run in a fixed order, each guarded so that a std::exception
 * is printed and the steps after it still happen. The results gather in one flag, which becomes
 * the status handed to SaveBeforeExit once the world has shut down.
 */
#include "app/run_outputs.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "app/exit_saving.h"
#include "app/frames/input_recorder.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"

namespace app {

namespace {
// Runs one step of the end, saying on stderr why it failed.
template <class Step>
bool Checked(Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "swivel: %s\n", error.what());
        return false;
    }
}
}  // namespace

int FinishRun(engine::World& world, const Options& options) {
    bool written = true;
    if (options.screenshot) {
        written = Checked([&] {
            const auto* renderer = world.FindSubsystem<engine::Renderer>();
            // Throwing makes a requested screenshot without a renderer count as a failed step.
            if (!renderer)
                throw std::runtime_error("nothing has been drawn");
            renderer->SaveScreenshot(*options.screenshot);
            std::printf("screenshot written to %s\n", options.screenshot->string().c_str());
        });
    }
    if (auto* recorder = world.FindSubsystem<InputRecorder>(); recorder && recorder->recording()) {
        // The step stands left of &&, so it runs even when the screenshot failed; the other way
        // round, short-circuiting would leave the recording unfinished.
        written = Checked([&] {
                      recorder->Finish();
                      std::printf("input recorded in %s\n", options.recordFile->string().c_str());
                  }) &&
                  written;
    }
    written = Checked([&] { world.Shutdown(); }) && written;
    return SaveBeforeExit(world, written ? 0 : 1);
}

}  // namespace app
