/*
 * Hands out tile pictures by one of two methods fixed at construction. When painting, PaintAhead
 * may start the portraits as side work under their entries' names, and Skin and Chair collect them
 * or paint on the spot. When rendering, Skin and Chair return a one-pixel sprite and queue its
 * shot, and Develop later fills that same sprite with the photograph.
 */
#include "content/art/tile_pictures.h"

#include <stdexcept>

#include "content/art/shape_kit.h"
#include "content/art/tile_portraits.h"
#include "platform/engine.h"
#include "platform/runtime/world.h"
#include "platform/system/side_work.h"

namespace content {

namespace {
// Head and shoulders of a standing figure: everything above the chest.
constexpr float kChestHeight = 1.0f;

// The picture painted ahead for the entry, or painted now when none was.
template <class Entry, class Paint>
engine::SpriteRef Painted(std::map<std::string, std::future<engine::SpriteRef>>& ahead,
                          const Entry& entry, Paint paint) {
    auto found = ahead.find(entry.name);
    if (found == ahead.end())
        return paint(entry, TilePictures::kSize);
    // Waits until the side work is done and rethrows whatever it threw.
    engine::SpriteRef picture = found->second.get();
    // A future gives its result only once, so the entry goes; asking again for that name paints
    // afresh.
    ahead.erase(found);
    return picture;
}
}  // namespace

TileBackdrop TileBackdrop::For(engine::Color main) {
    return {ShapeKit::Shade(main, 0.72f), ShapeKit::Shade(main, 0.38f)};
}

std::unique_ptr<TilePictures> TilePictures::ForThisRun() {
    return std::make_unique<TilePictures>(engine::World::Current().config().headless
                                              ? PictureMethod::Painted
                                              : PictureMethod::Rendered);
}

TilePictures::TilePictures(PictureMethod method) : method_(method) {}

void TilePictures::PaintAhead(const CatalogueFile& file) {
    if (method_ != PictureMethod::Painted)
        return;
    auto ahead = [](auto paint, const auto& entry) {
        // The entry is captured by copy, so the work does not depend on `file` outliving this
        // call.
        return engine::StartSideWork(
            [paint, entry]() -> engine::SpriteRef { return paint(entry, kSize); });
    };
    for (const SkinFileEntry& skin : file.skins)
        skinsAhead_[skin.name] = ahead(PaintSkinPortrait, skin);
    for (const ChairFileEntry& chair : file.chairs)
        chairsAhead_[chair.name] = ahead(PaintChairPortrait, chair);
}

engine::SpriteRef TilePictures::Skin(const SkinFileEntry& entry,
                                     const engine::ObjectTemplate& preview) {
    if (method_ == PictureMethod::Painted)
        return Painted(skinsAhead_, entry, PaintSkinPortrait);
    const TileBackdrop backdrop = TileBackdrop::For(entry.look.body);
    Shot shot;
    shot.azimuth = 24.0f;
    shot.elevation = 8.0f;
    shot.fieldOfView = 22.0f;
    shot.fill = 0.9f;
    // Set only for skins; Chair leaves it alone so that the whole chair shows.
    shot.cropBelow = kChestHeight;
    shot.backdropTop = backdrop.top;
    shot.backdropBottom = backdrop.bottom;
    return SetUp(preview, shot, entry.name);
}

engine::SpriteRef TilePictures::Chair(const ChairFileEntry& entry,
                                      const engine::ObjectTemplate& preview) {
    if (method_ == PictureMethod::Painted)
        return Painted(chairsAhead_, entry, PaintChairPortrait);
    const TileBackdrop backdrop = TileBackdrop::For(entry.look.seat);
    Shot shot;
    shot.azimuth = 32.0f;
    shot.elevation = 16.0f;
    shot.fieldOfView = 24.0f;
    shot.fill = 0.84f;
    shot.backdropTop = backdrop.top;
    shot.backdropBottom = backdrop.bottom;
    shot.shadowRadius = 0.55f;
    return SetUp(preview, shot, entry.name);
}

engine::SpriteRef TilePictures::SetUp(const engine::ObjectTemplate& subject, const Shot& shot,
                                      const std::string& name) {
    auto picture = engine::Sprite::Solid(name, 1, 1, shot.backdropTop);
    // The queue and the caller share this sprite, which is how Develop reaches pictures already
    // handed out.
    waiting_.push_back({subject, shot, picture});
    return picture;
}

size_t TilePictures::Develop(size_t atMost) {
    // Returns before a studio is built when there is nothing to take.
    if (waiting_.empty() || atMost == 0)
        return waiting_.size();
    PhotoStudio studio;
    // With five waiting and atMost = 2, two are taken and 3 is returned.
    for (; atMost > 0 && !waiting_.empty(); --atMost) {
        Sitting& sitting = waiting_.front();
        std::shared_ptr<engine::Sprite> photo = studio.Photograph(
            {sitting.subject}, sitting.shot, {kSize, kSize}, sitting.picture->name);
        // In place, so every tile and catalogue that holds the picture shows the photograph.
        const std::uint64_t version = sitting.picture->version;
        *sitting.picture = std::move(*photo);
        // The assignment also replaced the version with the photo's own, so the saved one is
        // counted on from here and the picture's number still goes up.
        sitting.picture->version = version + 1;
        // Comes last because it destroys what `sitting` refers to, and so that a sitting whose
        // photograph throws stays at the front of the queue.
        waiting_.pop_front();
    }
    return waiting_.size();
}

}  // namespace content
