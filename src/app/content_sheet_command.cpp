/*
 * Draws the whole catalogue as one UI frame and saves that frame as a PNG. The catalogue's counts
 * fix the surface's size, the sheet is hooked into the world's UI collection, and a single Frame
 * call draws it. The screenshot has to follow that frame, since it is where the picture comes
 * from.
 */
#include "app/content_sheet_command.h"

#include <cstdio>
#include <exception>

#include "app/stop_signals.h"
#include "content/art/catalogue_art.h"
#include "content/art/content_sheet.h"
#include "content/art/photo_studio.h"
#include "content/art/tile_pictures.h"
#include "platform/render/gl_surface.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_draw_list.h"
#include "platform/runtime/world.h"

namespace app {

int RunContentSheet(const std::filesystem::path& file) {
    StopSignals stopSignals;
    try {
        engine::WorldConfig config;
        config.headless = false;
        engine::World world(config);
        content::CatalogueFile catalogue = content::CatalogueFile::Load();
        // Worked out before the catalogue is moved into the art, and before the surface opens,
        // which needs the size.
        const glm::ivec2 size = content::ContentSheet::SizeFor(
            static_cast<int>(catalogue.skins.size()), static_cast<int>(catalogue.chairs.size()));
        engine::GlSurfaceOptions options;
        options.title = "Swivel content sheet";
        options.width = size.x;
        options.height = size.y;
        options.offscreen = true;
        options.hidden = true;
        options.vsync = false;
        engine::Renderer& renderer = world.GetSubsystem<engine::Renderer>();
        renderer.Attach(engine::GlSurface::Open(options));

        // The studios draw with the renderer's context, so they go before the world does.
        content::CatalogueArt art(std::move(catalogue), std::make_unique<content::TilePictures>(
                                                            content::PictureMethod::Rendered));
        art.DevelopPictures();
        content::PhotoStudio studio;
        const content::ContentSheet sheet(art, studio);
        // The callback holds the sheet by reference, and the sheet is destroyed before the world.
        // It is therefore cleared right after the one frame, so the world is not left with a
        // reference to a dead object.
        world.GetSubsystem<engine::UiFrame>().collect = [&sheet](engine::UiDrawList& list) {
            sheet.Draw(list);
        };
        world.Frame(1.0 / 60.0);
        world.GetSubsystem<engine::UiFrame>().collect = nullptr;
        // Checked before the save, so a stopped run returns its own exit code and writes no file.
        if (StopRequested())
            return StopExitCode();
        renderer.SaveScreenshot(file);
        std::printf("content sheet written to %s (%dx%d)\n", file.string().c_str(), size.x, size.y);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "swivel: cannot make the content sheet: %s\n", error.what());
        return 1;
    }
}

}  // namespace app
