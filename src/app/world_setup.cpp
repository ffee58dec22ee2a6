#include "app/world_setup.h"

#include <stdexcept>

#include "app/frames/headless_step.h"
#include "app/stop_signals.h"
#include "content/scenes/run_content.h"
#include "content/scenes/scenes.h"
#include "platform/sdk/ad_overlay.h"
#include "platform/system/data_folder.h"

namespace app {

std::unique_ptr<engine::World> CreateWorld(const Options& options) {
    if (StopRequested())
        return nullptr;
    engine::WorldConfig config;
    // A folder the player named must work; without one the game still plays, unsaved. The demo
    // plays a fresh first level and leaves the player's own save alone, as does a replay, which
    // starts from the store its recording began with.
    std::optional<std::filesystem::path> folder;
    if (options.dataDir && !options.freshStore) {
        engine::DataFolder given = engine::FindDataFolder(options.dataDir);
        if (!given.folder)
            throw std::runtime_error(given.problem);
        folder = given.folder;
    } else if (!options.demo && !options.freshStore) {
        folder = engine::ResolveDataFolder(std::nullopt);
    }
    if (folder) {
        config.dataFolder = *folder;
        config.settingsFile = *folder / "settings.sqlite";
    }
    config.traceFile = options.traceFile;
    // The demo tells what happened from the trace, and so does the autopilot.
    config.traceInMemory = options.demo || options.autopilot;
    config.seed = options.seed;
    config.developmentRun = options.developmentRun;
    config.headless = options.headless;
    auto world = std::make_unique<engine::World>(config);
    world->profile().SetEnabled(options.profile);
    if (StopRequested())
        return nullptr;
    // A recorded window run keeps the network's time by its frames too, so that a headless
    // replay sees the same answers on the same frames.
    if (options.headless || options.recordFile)
        PaceSdksByFrames(*world);
    // Nobody watches a headless run, so its ads close as soon as they may; a replay of a window
    // run closes them where the viewer did.
    world->GetSubsystem<engine::AdOverlay>().SetClosing(
        options.headless && !options.adsClosedByViewer ? engine::AdOverlay::Closing::WhenClosable
                                                       : engine::AdOverlay::Closing::ByViewer);
    content::RegisterScenes(*world);
    // Bad data files stop the start here, with the file and field named.
    if (options.levelFile)
        content::PlayEveryLevelAs(content::LoadLevel(*options.levelFile));
    content::RunContent& content = content::LoadRunContent();
    if (options.adsFile)
        content.ads.Override(*options.adsFile);
    if (StopRequested())
        return nullptr;
    for (const auto& [key, value] : options.setInts)
        world->store().SetInt(key, value);
    for (const auto& [key, value] : options.setStrings)
        world->store().SetString(key, value);
    return world;
}

}  // namespace app
