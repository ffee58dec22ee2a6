/*
 * Gives window tests a world with a renderer attached to a real GL surface, and a way to check
 * what it drew. Frames advances the world by fixed steps, Screenshot writes a PNG into a temporary
 * folder and loads it back as a Picture, and tests read pixels or count colours from that.
 */
#pragma once

#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/render/gl_surface.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"
#include "support/temp_folder.h"

namespace window_testing {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// A PNG read back from disk: RGB rows, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    static Picture Load(const std::filesystem::path& file) {
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 3);
        // A file that can't be loaded leaves rgb empty: DistinctColours then gives 0, and At must
        // not be called.
        if (!data)
            return p;
        p.rgb.assign(data, data + static_cast<size_t>(p.width) * p.height * 3);
        stbi_image_free(data);
        return p;
    }
    glm::vec3 At(int x, int y) const {
        // Three bytes a pixel, row by row: in a picture 720 wide, pixel (1, 2) starts at byte (2 *
        // 720 + 1) * 3 = 4323.
        size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return glm::vec3(rgb[i], rgb[i + 1], rgb[i + 2]) / 255.0f;
    }
    size_t DistinctColours() const {
        std::set<unsigned> seen;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
            seen.insert(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
        }
        return seen.size();
    }
};

// A World drawing into a real window (under Xvfb on machines without a display).
class WindowTest : public testing::Test {
protected:
    explicit WindowTest(glm::ivec2 size = {720, 1280}) {
        engine::WorldConfig config;
        config.traceInMemory = true;
        config.seed = 99;
        config.headless = false;
        world = std::make_unique<engine::World>(config);
        engine::GlSurfaceOptions options;
        options.vsync = false;
        options.width = size.x;
        options.height = size.y;
        auto surface = engine::GlSurface::Open(options);
        // Keeps a plain pointer before ownership is handed over on the next line; window never
        // owns the surface.
        window = surface.get();
        renderer().Attach(std::move(surface));
    }
    // Ends the world before a derived fixture's own members are destroyed.
    void TearDown() override { world.reset(); }

    engine::Renderer& renderer() { return world->GetSubsystem<engine::Renderer>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world->Frame(kFrameSeconds);
    }
    Picture Screenshot(const std::string& name) {
        auto file = shots / name;
        renderer().SaveScreenshot(file);
        return Picture::Load(file);
    }

    const testing_support::TempFolder shots{"window"};
    std::unique_ptr<engine::World> world;
    engine::GlSurface* window = nullptr;
};

}  // namespace window_testing
