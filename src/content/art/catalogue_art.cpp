/*
 * Makes the models and pictures for every catalogue entry and keeps one such set for the run. The
 * constructor walks the file once and fills two lists parallel to the file's skins and chairs;
 * lookups by name and BuildSkinData then read from those lists. The free functions all reach the
 * shared set through MadeRunArt, which makes it on first use.
 */
#include "content/art/catalogue_art.h"

#include <algorithm>
#include <stdexcept>

#include "content/art/chair_models.h"
#include "content/art/character_models.h"
#include "content/art/preview_stand.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"
#include "platform/system/process_static.h"

namespace content {

namespace {
engine::ContentCache<std::shared_ptr<CatalogueArt>> runArt;

// Relies on art having one element per entry in the same order: the third entry's art is art[2].
// If two entries share a name, the first one is found.
template <class Entry>
const EntryArt& Find(const std::vector<Entry>& entries, const std::vector<EntryArt>& art,
                     const std::string& name, const char* kind) {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const Entry& entry) { return entry.name == name; });
    if (found == entries.end())
        throw std::out_of_range(std::string("the catalogue has no ") + kind + " named " + name);
    return art[static_cast<size_t>(found - entries.begin())];
}
}  // namespace

CatalogueArt::CatalogueArt(CatalogueFile file, std::unique_ptr<TilePictures> pictures)
    : file_(std::move(file)), pictures_(std::move(pictures)) {
    // The parameter was moved from in the initialiser list and is empty now, so the member is
    // used.
    TilePictures& made = *pictures_;
    made.PaintAhead(file_);
    for (const SkinFileEntry& skin : file_.skins) {
        EntryArt& art = skins_.emplace_back();
        CharacterModels models = MakeCharacterModels(skin.name, skin.name + " Preview", skin.look);
        art.model = std::move(models.race);
        // The preview is not moved away here, because the picture on the next line is made from it
        // too.
        art.animatedModel = OnStand(models.preview);
        art.sprite = made.Skin(skin, models.preview);
    }
    for (const ChairFileEntry& chair : file_.chairs) {
        EntryArt& art = chairs_.emplace_back();
        ChairModels models =
            MakeChairModels(chair.name + " Chair", chair.name + " Chair Preview", chair.look);
        art.model = std::move(models.race);
        art.animatedModel = std::move(models.preview);
        // The preview has been moved into art by now, so the picture is made from there.
        art.sprite = made.Chair(chair, art.animatedModel);
    }
}

size_t CatalogueArt::DevelopPictures(size_t atMost) {
    return pictures_->Develop(atMost);
}

const EntryArt& CatalogueArt::Skin(const std::string& name) const {
    return Find(file_.skins, skins_, name, "skin");
}

const EntryArt& CatalogueArt::Chair(const std::string& name) const {
    return Find(file_.chairs, chairs_, name, "chair");
}

std::shared_ptr<game::SkinData> CatalogueArt::BuildSkinData() const {
    return file_.BuildSkinData([this](const SkinFileEntry& entry) { return Skin(entry.name); },
                               [this](const ChairFileEntry& entry) { return Chair(entry.name); });
}

namespace {
// If loading throws, nothing has been stored yet, and the next call tries again.
CatalogueArt& MadeRunArt() {
    if (!runArt.get())
        runArt = std::make_shared<CatalogueArt>(CatalogueFile::Load(), TilePictures::ForThisRun());
    return *runArt.get();
}
}  // namespace

const CatalogueArt& RunCatalogueArt() {
    return MadeRunArt();
}

// Without a surface to draw on it asks for 0 pictures, which still gives the count of those
// waiting. The first call makes the whole set, even then.
size_t DevelopRunPictures(size_t atMost) {
    const auto* renderer = engine::World::Current().FindSubsystem<engine::Renderer>();
    const bool drawing = renderer && renderer->attached();
    return MadeRunArt().DevelopPictures(drawing ? atMost : 0);
}

std::shared_ptr<game::SkinData> BuildCatalogue() {
    return RunCatalogueArt().BuildSkinData();
}

}  // namespace content
