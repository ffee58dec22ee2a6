#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/font_library.h"
#include "platform/render/ui_draw_list.h"

namespace engine {

struct UiVertex {
    glm::vec3 position;  // target space: pixels for screen canvases, world units for world ones
    glm::vec2 uv;
    Color color;
    glm::vec4 clip;  // min x, min y, max x, max y in target space
};

// A run of vertices drawn with one picture, or with what a camera drew into `target`; neither
// means plain white.
struct UiBatch {
    SpriteRef texture;
    std::shared_ptr<const RenderTexture> target;
    int first = 0;
    int count = 0;
};

struct UiGeometry {
    std::vector<UiVertex> vertices;  // triangles
    std::vector<UiBatch> batches;
    void Clear() {
        vertices.clear();
        batches.clear();
    }
};

// Turns the UI toolkit's draw list into triangles: quads with or without pictures, text through
// the glyph atlases, carets, and clip rectangles carried per vertex (text on screen is clipped to
// its own rect too). Canvases go in sort order (ties in list order). Glyphs, small pictures and
// plain quads all come from the shared UI atlas, so a new batch starts only when a large picture
// or another atlas page comes in.
class UiMesher {
public:
    explicit UiMesher(FontLibrary& fonts) : fonts_(fonts) {}

    void Build(const UiDrawList& list, UiGeometry& screen, UiGeometry& world);

private:
    void AddItem(const UiDrawItem& item, bool worldSpace, UiGeometry& out);
    void AddText(const UiDrawItem& item, bool worldSpace, glm::vec4 clip, UiGeometry& out);
    // Makes `texture` current, starting a batch if it is not already.
    void Use(const SpriteRef& texture, UiGeometry& out);
    void UseTarget(const std::shared_ptr<const RenderTexture>& target, UiGeometry& out);
    // Keeps the current batch when it is an atlas page (they all have a white block); returns
    // the uv of a white texel.
    glm::vec2 UsePlain(UiGeometry& out);
    void AddQuad(const glm::mat4& transform, const Rect& rect, glm::vec2 uvTopLeft,
                 glm::vec2 uvBottomRight, Color color, const glm::vec4& clip, UiGeometry& out);

    FontLibrary& fonts_;
};

}  // namespace engine
