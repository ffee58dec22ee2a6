/*
 * Passes 0 on the first Update and 1 on later ones, until a call returns 0.
 */
#include "content/components/tile_picture_developer.h"

#include "content/art/catalogue_art.h"

namespace content {

void TilePictureDeveloper::Update() {
    if (DevelopRunPictures(menuDrawn_ ? 1 : 0) == 0) {
        SetEnabled(false);
        return;
    }
    menuDrawn_ = true;
}

}  // namespace content
