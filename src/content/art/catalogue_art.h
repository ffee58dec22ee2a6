#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "content/art/tile_pictures.h"
#include "content/formats/catalogue_file.h"
#include "economy/skin_data.h"

namespace content {

// The models and the tile picture of every entry of a catalogue file, made in one pass: the
// race model and the shop's animated model from the entry's look (a skin's at the preview
// stand's size, a chair's at world size for the shop to scale), and the picture by the run's
// method (a photograph is taken when developed).
class CatalogueArt {
public:
    CatalogueArt(CatalogueFile file, std::unique_ptr<TilePictures> pictures);

    const CatalogueFile& file() const { return file_; }
    PictureMethod pictureMethod() const { return pictures_->method(); }
    // Takes up to `atMost` of the photographs still waiting (TilePictures::Develop); returns how
    // many still wait.
    size_t DevelopPictures(size_t atMost = std::numeric_limits<size_t>::max());
    // The art of the entry with that name; std::out_of_range for a name not in the file.
    const EntryArt& Skin(const std::string& name) const;
    const EntryArt& Chair(const std::string& name) const;
    // A new catalogue asset, entries in file order, each with its art.
    std::shared_ptr<game::SkinData> BuildSkinData() const;

private:
    CatalogueFile file_;
    std::unique_ptr<TilePictures> pictures_;
    std::vector<EntryArt> skins_;
    std::vector<EntryArt> chairs_;
};

// The art of assets/catalogue.json for this run: made on first use and kept for the World's
// life, so the pictures are made once however often the main scene loads. Throws
// CatalogueError when the file is broken.
const CatalogueArt& RunCatalogueArt();
// Develops up to `atMost` of the run's photographs still waiting, once the World's renderer has
// a surface to draw with (none before); returns how many still wait.
size_t DevelopRunPictures(size_t atMost = std::numeric_limits<size_t>::max());

// A new catalogue asset from assets/catalogue.json with every entry's models and picture. Each
// call gives fresh flags, so what one scene's shop changed does not leak into the next.
std::shared_ptr<game::SkinData> BuildCatalogue();

}  // namespace content
