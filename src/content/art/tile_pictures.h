#pragma once

#include <cstddef>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "content/art/photo_studio.h"
#include "content/formats/catalogue_file.h"
#include "platform/render/sprite.h"

namespace content {

// How this run makes the shop's tile pictures: photographed from the models with GL, or painted
// as stylised portraits where nothing is drawn (headless runs and tests).
enum class PictureMethod { Rendered, Painted };

// The colours behind a tile's subject, top to bottom, from the entry's main colour; both methods
// use them so a shop looks alike either way.
struct TileBackdrop {
    engine::Color top;
    engine::Color bottom;
    static TileBackdrop For(engine::Color main);
};

// The square pictures of the shop's tiles, one per skin and chair, all made the same way.
class TilePictures {
public:
    static constexpr int kSize = 256;

    // Photographs when the current World draws (it is not headless), paints otherwise.
    static std::unique_ptr<TilePictures> ForThisRun();
    explicit TilePictures(PictureMethod method);

    PictureMethod method() const { return method_; }

    // Painted pictures need neither the models nor GL, so this starts painting every entry's as
    // side work while the caller builds the models; Skin and Chair then wait for theirs.
    void PaintAhead(const CatalogueFile& file);

    // A painted picture is made here. A rendered one is only set up: until Develop photographs
    // it in place, it is a single pixel of its backdrop's colour. Nothing needs the pictures
    // before the shop opens, and start-up has better things to do.
    // `preview` is the skin's standing shop model; its head and shoulders fill the picture.
    engine::SpriteRef Skin(const SkinFileEntry& entry, const engine::ObjectTemplate& preview);
    // `preview` is the chair's shop model, standing on the floor; the whole chair fills it.
    engine::SpriteRef Chair(const ChairFileEntry& entry, const engine::ObjectTemplate& preview);

    // Photographs up to `atMost` of the rendered pictures still waiting, in the order they were
    // set up, with the current World's renderer; returns how many still wait. Throws
    // std::runtime_error when there are some to take and the renderer has no surface.
    size_t Develop(size_t atMost);
    size_t waiting() const { return waiting_.size(); }

private:
    struct Sitting {
        engine::ObjectTemplate subject;
        Shot shot;
        std::shared_ptr<engine::Sprite> picture;
    };
    engine::SpriteRef SetUp(const engine::ObjectTemplate& subject, const Shot& shot,
                            const std::string& name);

    PictureMethod method_;
    std::map<std::string, std::future<engine::SpriteRef>> skinsAhead_;
    std::map<std::string, std::future<engine::SpriteRef>> chairsAhead_;
    std::deque<Sitting> waiting_;
};

}  // namespace content
