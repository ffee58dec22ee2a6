/*
 * Settles what a run plays in three calls that build on each other. PlanRun needs no world and
 * merges the script's start lines into a copy of the options; ChooseStart asks the world for the
 * scene and stores it in the plan; EnterStart loads that scene, at once or from the wait card's
 * callback. The first two report errors as text, where empty means success.
 */
#include "app/run_plan.h"

#include <cstdio>

#include "app/frames/input_recorder.h"
#include "app/save_wait_card.h"
#include "app/start_scene.h"
#include "content/scenes/scenes.h"
#include "platform/runtime/world.h"
#include "platform/system/output_file.h"
#include "platform/system/random_source.h"

namespace app {

namespace {
// The script's start and the command line may both name a seed or a scene; they must agree.
template <class Value>
std::string Merge(std::optional<Value>& option, const std::optional<Value>& fromScript,
                  const std::string& what) {
    if (!fromScript)
        return "";
    // With 7 on the command line, a script's 7 passes and its 8 is an error; with nothing on the
    // command line, the script's 8 is taken over.
    if (option && *option != *fromScript)
        return "the script starts with " + what + " that the command line contradicts";
    option = fromScript;
    return "";
}
}  // namespace

RunPlan PlanRun(const Options& options) {
    RunPlan plan{options, std::nullopt, "", ""};
    Options& o = plan.options;
    if (o.demo)
        o.developmentRun = true;
    StartScript loaded = LoadScriptFile(o);
    if (!loaded.error.empty()) {
        plan.error = loaded.error;
        return plan;
    }
    plan.script = std::move(loaded.script);
    if (plan.script) {
        const ScriptStart& start = plan.script->start;
        plan.error = Merge(o.seed, start.seed, "a seed");
        if (plan.error.empty())
            plan.error = Merge(o.scene, start.scene, "a scene");
        if (!plan.error.empty())
            return plan;
        o.developmentRun = o.developmentRun || start.developmentRun;
        o.freshStore = o.freshStore || start.freshStore;
        o.adsClosedByViewer = o.adsClosedByViewer || start.adsClosedByViewer;
        // The command line's values go in after the script's, so they win.
        o.setInts.insert(o.setInts.begin(), start.setInts.begin(), start.setInts.end());
        o.setStrings.insert(o.setStrings.begin(), start.setStrings.begin(), start.setStrings.end());
    }
    // Comes after the merge, so a fresh seed is drawn only when neither the command line nor the
    // script named one.
    if (o.recordFile && !o.seed)
        o.seed = engine::RandomSource::FreshSeed();
    return plan;
}

namespace {
void StartRecording(engine::World& world, const Options& options, const std::string& scene) {
    if (!options.recordFile)
        return;
    RecordingStart start;
    // PlanRun gives a recorded run a seed, so the 0 serves only options that did not pass through
    // it.
    start.seed = options.seed.value_or(0);
    start.scene = scene;
    start.developmentRun = options.developmentRun;
    // A windowed run is recorded with this set whatever the option says; a headless one follows
    // the option.
    start.adsClosedByViewer = !options.headless || options.adsClosedByViewer;
    world.GetSubsystem<InputRecorder>().Begin(*options.recordFile, start);
}
}  // namespace

std::string ChooseStart(engine::World& world, RunPlan& plan) {
    plan.scene = StartScene(world, plan.options);
    if (plan.scene.empty())
        return "no scene named " + plan.options.scene.value_or("");
    // Has to follow the choice of scene, because DemoScript picks its opening lines by it. A
    // script from a file takes precedence over the demo's.
    if (!plan.script && plan.options.demo)
        plan.script = DemoScript(world, plan.scene);
    return "";
}

void EnterStart(engine::World& world, const RunPlan& plan) {
    if (world.store().loaded()) {
        StartRecording(world, plan.options, plan.scene);
        content::LoadStartScene(world, plan.scene);
        return;
    }
    // The recording starts with the scene, once the store holds the save it starts from; a file
    // that cannot be written is refused now, before the wait.
    if (plan.options.recordFile)
        engine::OutputFile(*plan.options.recordFile, "the recording",
                           engine::OutputFile::Mode::Whole);
    // The callback runs after this function has returned, so it holds copies of the options and
    // the scene; the world is held by reference and must outlive the card.
    ShowSaveWaitCard([&world, options = plan.options, scene = plan.scene] {
        // EnterStart's caller can no longer catch a throw here, so a recording that fails to start
        // is printed and the scene loads all the same.
        try {
            StartRecording(world, options, scene);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "swivel: %s\n", error.what());
        }
        content::LoadStartScene(world, scene);
    });
}

}  // namespace app
