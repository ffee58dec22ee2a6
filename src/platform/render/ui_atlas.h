#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/sprite.h"

namespace engine {

// Shared pages for everything the UI draws, so a screen of text, icons and panels goes out in
// one or two draws: glyph coverage (white, in alpha), colour glyphs, small pictures (copied in with
// a one-pixel border so filtering never bleeds), and a white block for plain quads at each page's
// corner. When the pages fill up past a limit they are wiped at the start of the next frame and
// refill on demand; `generation()` tells holders of slots that theirs are gone.
class UiAtlas {
public:
    static constexpr int kPageSize = 1024;
    // Pictures larger than this on either side keep their own texture.
    static constexpr int kLargestPicture = 256;
    static constexpr int kPageLimit = 4;

    struct Slot {
        int page = 0;
        glm::vec2 uvTopLeft{0.0f};
        glm::vec2 uvBottomRight{0.0f};
    };

    UiAtlas();

    // Wipes the pages if the last frame overfilled them.
    void BeginFrame();
    std::uint64_t generation() const { return generation_; }

    // Packs white pixels with the given coverage (row 0 at the top).
    Slot AddCoverage(int width, int height, const std::vector<std::uint8_t>& alpha);
    // Packs straight-alpha RGBA pixels (a colour glyph), row 0 at the top.
    Slot AddColour(int width, int height, const std::vector<std::uint8_t>& rgba);
    // The slot of a picture: packed on first use, refreshed when its version changes; empty for
    // pictures too large to share a page.
    std::optional<Slot> Picture(const SpriteRef& sprite);

    const std::vector<std::shared_ptr<Sprite>>& pages() const { return pages_; }
    bool IsPage(const Sprite* sprite) const;
    static glm::vec2 WhiteUv();

private:
    struct Placed {
        std::weak_ptr<const Sprite> sprite;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        int x = 0, y = 0;  // top left of the picture inside its border
        int page = 0;
    };

    void Clear();
    void AddPage();
    // Room for a width x height block; returns its page and top-left corner.
    glm::ivec3 Reserve(int width, int height);
    Slot SlotOf(int page, int x, int y, int width, int height) const;
    void CopyPicture(const Sprite& sprite, const Placed& placed);

    std::vector<std::shared_ptr<Sprite>> pages_;
    std::unordered_map<const Sprite*, Placed> pictures_;
    int penX_ = 0, penY_ = 0, shelfHeight_ = 0;
    bool overfull_ = false;
    std::uint64_t generation_ = 1;
};

}  // namespace engine
