#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/art/catalogue_art.h"
#include "content/art/photo_studio.h"
#include "platform/render/sprite.h"
#include "platform/render/ui_draw_list.h"

namespace content {

// Every skin on every chair in one picture: a row per skin and a column per chair, the skins'
// and chairs' tile pictures with their names along the edges, under a title. It shows the whole
// catalogue's art at a glance, for the README and for whoever changes a model.
class ContentSheet {
public:
    // Pixels of one square cell of the grid.
    static constexpr int kCell = 180;

    static glm::ivec2 SizeFor(int skins, int chairs);

    // Photographs every racer (the skin's race model on the chair's) with the studio now.
    ContentSheet(const CatalogueArt& art, PhotoStudio& studio);

    glm::ivec2 size() const { return size_; }
    // The sheet as one screen canvas, in pixels from the bottom left.
    void Draw(engine::UiDrawList& list) const;

private:
    struct Edge {
        std::string name;
        engine::SpriteRef picture;
    };

    // A cell's rectangle; row 0 holds the chairs' pictures and column 0 the skins'.
    engine::Rect Cell(int row, int column) const;
    void DrawEdge(engine::UiCanvasDraw& canvas, const Edge& edge, engine::Rect cell) const;

    glm::ivec2 size_;
    std::vector<Edge> skins_;
    std::vector<Edge> chairs_;
    std::vector<engine::SpriteRef> racers_;  // skin by skin, chair by chair
    engine::SpriteRef background_;
};

}  // namespace content
