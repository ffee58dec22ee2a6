#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "content/art/photo_studio.h"
#include "content/formats/catalogue_file.h"
#include "platform/render/sprite.h"

namespace content {

// How this run makes the shop's tile pictures: photographed from the models with GL, or painted
// as stylised portraits where no GL context can be had (headless runs and tests).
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

    // Photographs when the current World draws (it is not headless) and GL can be had, paints
    // otherwise; a GL failure is written to the debug log.
    static std::unique_ptr<TilePictures> ForThisRun();
    // Rendered throws std::runtime_error when no GL context can be had.
    explicit TilePictures(PictureMethod method);

    PictureMethod method() const { return method_; }

    // Painted pictures need neither the models nor GL, so this starts painting every entry's as
    // side work while the caller builds the models; Skin and Chair then wait for theirs.
    // Rendered pictures are taken one by one as asked.
    void PaintAhead(const CatalogueFile& file);

    // `preview` is the skin's standing shop model; its head and shoulders fill the picture.
    engine::SpriteRef Skin(const SkinFileEntry& entry, const engine::ObjectTemplate& preview);
    // `preview` is the chair's shop model, standing on the floor; the whole chair fills it.
    engine::SpriteRef Chair(const ChairFileEntry& entry, const engine::ObjectTemplate& preview);

private:
    PictureMethod method_;
    std::unique_ptr<PhotoStudio> studio_;
    std::map<std::string, std::future<engine::SpriteRef>> skinsAhead_;
    std::map<std::string, std::future<engine::SpriteRef>> chairsAhead_;
};

}  // namespace content
