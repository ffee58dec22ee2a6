#include "content/scenes/run_content.h"

#include <algorithm>
#include <future>
#include <optional>

#include "content/art/catalogue_art.h"
#include "content/formats/level_file.h"
#include "content/scenes/level_builder.h"
#include "platform/audio/audio_device.h"
#include "platform/runtime/world.h"
#include "platform/system/process_static.h"
#include "platform/system/side_work.h"

namespace content {

namespace {
engine::ContentCache<std::shared_ptr<RunContent>> loaded;
engine::ContentCache<std::optional<LevelLayout>> standIn;
}  // namespace

void PlayEveryLevelAs(const LevelLayout& layout) {
    standIn = layout;
    loaded = nullptr;
}

RunContent& LoadRunContent() {
    if (!loaded.get()) {
        auto content = std::make_shared<RunContent>();
        // The sounds are pure arithmetic: synthesised beside the rest.
        const int sampleRate =
            engine::World::Current().GetSubsystem<engine::AudioDevice>().output().sampleRate();
        std::future<SoundBank> sounds =
            engine::StartSideWork([sampleRate] { return MakeSoundBank(sampleRate); });
        content->levels = std::make_shared<game::LevelData>();
        int number = 1;
        for (const LevelLayout& layout : LoadLevels(DefaultLevelFolder())) {
            content->levels->ListLevel.push_back(
                LevelTemplate(standIn.get() ? *standIn.get() : layout, number++));
        }
        content->ads = AdsFile::Load(DefaultAdsFile());
        RunCatalogueArt();
        content->sounds = sounds.get();
        loaded = content;
    }
    return *loaded.get();
}

void PlayShippedLayouts() {
    RunContent& content = LoadRunContent();
    if (content.displaced) {
        content.levels->ListLevel[content.displaced->first] = content.displaced->second;
        content.displaced.reset();
    }
}

void PlayInPlaceOf(int number, const LevelLayout& layout) {
    PlayShippedLayouts();
    RunContent& content = LoadRunContent();
    auto& list = content.levels->ListLevel;
    const size_t index =
        static_cast<size_t>(std::clamp(number, 1, static_cast<int>(list.size())) - 1);
    content.displaced.emplace(index, list[index]);
    list[index] = LevelTemplate(layout, number);
}

}  // namespace content
