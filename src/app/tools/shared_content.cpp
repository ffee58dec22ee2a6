/*
 * Loads the content once in a throwaway world, with keeping switched on first so that it outlasts
 * that world. The destructor switches keeping off again.
 */
#include "app/tools/shared_content.h"

#include "content/formats/level_file.h"
#include "content/scenes/run_content.h"
#include "content/scenes/scenes.h"
#include "platform/runtime/world.h"
#include "platform/system/process_static.h"

namespace tools {

SharedContent::SharedContent(const std::optional<std::filesystem::path>& everyLevelAs) {
    engine::KeepContentAcrossWorlds(true);
    try {
        // Loading wants a world to load in.
        engine::World loader;
        content::RegisterScenes(loader);
        if (everyLevelAs)
            content::PlayEveryLevelAs(content::LoadLevel(*everyLevelAs));
        levels_ = static_cast<int>(content::LoadRunContent().levels->ListLevel.size());
        loader.LoadSceneNow("MainScene");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the switch has to be put back
        // here.
        engine::KeepContentAcrossWorlds(false);
        throw;
    }
}

SharedContent::~SharedContent() {
    engine::KeepContentAcrossWorlds(false);
}

}  // namespace tools
