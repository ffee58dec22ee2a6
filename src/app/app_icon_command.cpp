/*
 * Draws one racer at each size in kSizes and writes each picture as a PNG. The order matters: the
 * world comes first, then the offscreen surface attached to its renderer, then the art and the
 * studio that draw with it. Anything thrown on the way ends in the one handler, which prints the
 * reason and returns 1.
 */
#include "app/app_icon_command.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "app/stop_signals.h"
#include "content/art/catalogue_art.h"
#include "content/art/photo_studio.h"
#include "content/art/tile_pictures.h"
#include "platform/render/gl_surface.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"

namespace app {

namespace {
constexpr int kSizes[] = {192, 512};
}  // namespace

int RunAppIcons(const std::filesystem::path& folder) {
    StopSignals stopSignals;
    try {
        engine::WorldConfig config;
        config.headless = false;
        engine::World world(config);
        content::CatalogueFile catalogue = content::CatalogueFile::Load();
        // The chair is taken from index 1, so two chairs are needed, but a single skin is enough.
        if (catalogue.skins.empty() || catalogue.chairs.size() < 2)
            throw std::runtime_error("the catalogue has no racer to draw");
        // The names are copied because the catalogue is moved into the art below; references into
        // it could not be relied on after that.
        const std::string skin = catalogue.skins[0].name;
        const std::string chair = catalogue.chairs[1].name;
        engine::GlSurfaceOptions options;
        options.title = "Swivel icons";
        // The surface can be this small because the icon's size is passed to Photograph and does
        // not come from here.
        options.width = 16;
        options.height = 16;
        options.offscreen = true;
        options.hidden = true;
        options.vsync = false;
        world.GetSubsystem<engine::Renderer>().Attach(engine::GlSurface::Open(options));

        // The art and the studio are declared after the world, so they are destroyed before it,
        // while the renderer they draw with still exists.
        const content::CatalogueArt art(
            std::move(catalogue),
            std::make_unique<content::TilePictures>(content::PictureMethod::Painted));
        content::PhotoStudio studio;
        content::Shot shot;
        shot.azimuth = 28.0f;
        shot.elevation = 14.0f;
        shot.fieldOfView = 24.0f;
        shot.fill = 0.72f;
        shot.backdropTop = engine::Hex(0x6fbfff);
        shot.backdropBottom = engine::Hex(0xbfe3ff);
        shot.shadowRadius = 0.75f;
        for (int size : kSizes) {
            // Asked before each size, so a stop during the first icon leaves icon-192.png written
            // and skips icon-512.png.
            if (StopRequested())
                return StopExitCode();
            const auto icon = studio.Photograph({art.Skin(skin).model, art.Chair(chair).model},
                                                shot, {size, size}, "icon", 3);
            const std::filesystem::path file = folder / ("icon-" + std::to_string(size) + ".png");
            engine::WritePng(file, icon->rgba, {icon->width, icon->height}, "the icon", 4);
            std::printf("icon written to %s (%dx%d)\n", file.string().c_str(), size, size);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "swivel: cannot make the icons: %s\n", error.what());
        return 1;
    }
}

}  // namespace app
