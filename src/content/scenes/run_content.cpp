#include "content/scenes/run_content.h"

#include <algorithm>
#include <future>
#include <iterator>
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
// What a load piece by piece has so far, and how many of kPieces it has made.
engine::ContentCache<std::shared_ptr<RunContent>> partial;
// Also the index of the next piece. It advances only after a piece returns, so one that throws is
// run again by the next call.
engine::ContentCache<size_t> piecesMade;
engine::ContentCache<std::optional<LevelLayout>> standIn;

void LoadLevelsInto(RunContent& content) {
    content.levels = std::make_shared<game::LevelData>();
    int number = 1;
    for (const LevelLayout& layout : LoadLevels(DefaultLevelFolder()))
        content.levels->ListLevel.push_back(
            LevelTemplate(standIn.get() ? *standIn.get() : layout, number++));
}

void LoadAdsInto(RunContent& content) {
    content.ads = AdsFile::Load(DefaultAdsFile());
}

void MakeCatalogueArt(RunContent&) {
    RunCatalogueArt();
}

// The sounds come after these: synthesised beside them where side work has threads.
constexpr void (*kPieces[])(RunContent&) = {LoadLevelsInto, LoadAdsInto, MakeCatalogueArt};

int OutputRate() {
    return engine::World::Current().GetSubsystem<engine::AudioDevice>().output().sampleRate();
}

// A piece at a time, the sounds come in two halves after the pieces above.
void MakeEffectSoundsInto(RunContent& content) {
    content.sounds = MakeEffectSounds(OutputRate());
}

// Must follow MakeEffectSoundsInto, which assigns the whole bank and would overwrite the hazard
// clips.
void MakeHazardSoundsInto(RunContent& content) {
    content.sounds.hazards = MakeHazardClips(OutputRate());
}

constexpr void (*kSoundPieces[])(RunContent&) = {MakeEffectSoundsInto, MakeHazardSoundsInto};

RunContent& Partial() {
    if (!partial.get())
        partial = std::make_shared<RunContent>();
    return *partial.get();
}

// `loaded` takes its share before `partial` lets go, so the content is never without an owner.
RunContent& Finish() {
    loaded = partial.get();
    partial = nullptr;
    piecesMade = 0;
    return *loaded.get();
}
}  // namespace

void PlayEveryLevelAs(const LevelLayout& layout) {
    standIn = layout;
    loaded = nullptr;
}

RunContent& LoadRunContent() {
    if (loaded.get())
        return *loaded.get();
    RunContent& content = Partial();
    // The sounds are pure arithmetic: synthesised beside the rest.
    std::future<SoundBank> sounds =
        engine::StartSideWork([sampleRate = OutputRate()] { return MakeSoundBank(sampleRate); });
    for (; piecesMade < std::size(kPieces); ++piecesMade.get())
        kPieces[piecesMade](content);
    content.sounds = sounds.get();
    return Finish();
}

bool LoadRunContentPiece() {
    if (loaded.get())
        return true;
    RunContent& content = Partial();
    const size_t next = piecesMade;
    if (next < std::size(kPieces))
        kPieces[next](content);
    else
        kSoundPieces[next - std::size(kPieces)](content);
    // With three pieces and two sound pieces, the first four calls return false and the fifth
    // finishes and returns true.
    if (++piecesMade.get() < std::size(kPieces) + std::size(kSoundPieces))
        return false;
    Finish();
    return true;
}

void PlayShippedLayouts() {
    RunContent& content = LoadRunContent();
    if (content.displaced) {
        content.levels->ListLevel[content.displaced->first] = content.displaced->second;
        content.displaced.reset();
    }
}

void PlayInPlaceOf(int number, const LevelLayout& layout) {
    // Puts back any level displaced earlier, because `displaced` has room for only one original.
    PlayShippedLayouts();
    RunContent& content = LoadRunContent();
    auto& list = content.levels->ListLevel;
    // The number is clamped, then made zero-based: with 20 levels, 25 gives index 19 and 0 gives
    // index 0.
    const size_t index =
        static_cast<size_t>(std::clamp(number, 1, static_cast<int>(list.size())) - 1);
    // Keeps a copy of the original before the next line overwrites it.
    content.displaced.emplace(index, list[index]);
    list[index] = LevelTemplate(layout, number);
}

}  // namespace content
