/*
 * Packs glyph and picture pixels into square RGBA pages, so that UI drawing can share a few
 * textures. Space is handed out along shelves by one pen, on the newest page only, and comes back
 * only when Clear drops every page at once. Going over the page limit in mid-frame still adds the
 * page and sets a flag; BeginFrame then clears, so it must run before a frame's slots are
 * requested. Writing pixels raises the page's version, which gets it uploaded again.
 */
#include "platform/render/ui_atlas.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
constexpr int kWhiteBlock = 4;
constexpr int kPadding = 1;
}  // namespace

UiAtlas::UiAtlas() {
    AddPage();
}

// The middle of the opaque block, 2 pixels in from each side, so filtering there blends only white
// pixels. Each page has the block in the same corner, so this one position holds for whichever
// page is bound.
glm::vec2 UiAtlas::WhiteUv() {
    float centre = kWhiteBlock * 0.5f / static_cast<float>(kPageSize);
    return {centre, centre};
}

bool UiAtlas::IsPage(const Sprite* sprite) const {
    return std::any_of(pages_.begin(), pages_.end(),
                       [&](const auto& page) { return page.get() == sprite; });
}

void UiAtlas::BeginFrame() {
    if (overfull_)
        Clear();
}

void UiAtlas::Clear() {
    pages_.clear();
    pictures_.clear();
    overfull_ = false;
    // Slots handed out earlier now point at pages that are gone; the new number is how that shows.
    ++generation_;
    AddPage();
}

void UiAtlas::AddPage() {
    auto page = std::make_shared<Sprite>();
    page->name = "ui atlas #" + std::to_string(pages_.size());
    page->width = page->height = kPageSize;
    // White with no coverage, so filtering at the edge of a glyph never darkens it.
    page->rgba.assign(static_cast<size_t>(kPageSize) * kPageSize * 4, 255);
    for (size_t i = 3; i < page->rgba.size(); i += 4)
        page->rgba[i] = 0;
    for (int y = 0; y < kWhiteBlock; ++y) {
        for (int x = 0; x < kWhiteBlock; ++x) {
            page->rgba[(static_cast<size_t>(y) * kPageSize + x) * 4 + 3] = 255;
        }
    }
    pages_.push_back(std::move(page));
    // The pen starts right of the white block, at x = 5, and the shelf already counts as 4 high,
    // so the next shelf starts no higher than y = 5.
    penX_ = kWhiteBlock + kPadding;
    penY_ = 0;
    shelfHeight_ = kWhiteBlock;
    if (static_cast<int>(pages_.size()) > kPageLimit)
        overfull_ = true;
}

// Returns page index, x and y. On a new page a 10 by 12 request lands at (5, 0), moves the pen to
// x = 16 and makes the shelf 12 high, so the next shelf starts at y = 13.
glm::ivec3 UiAtlas::Reserve(int width, int height) {
    if (penX_ + width > kPageSize) {
        penX_ = 0;
        penY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    if (penY_ + height > kPageSize)
        AddPage();
    glm::ivec3 at(static_cast<int>(pages_.size()) - 1, penX_, penY_);
    penX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return at;
}

UiAtlas::Slot UiAtlas::SlotOf(int page, int x, int y, int width, int height) const {
    const glm::vec2 topLeft(static_cast<float>(x), static_cast<float>(y));
    const glm::vec2 extent(static_cast<float>(width), static_cast<float>(height));
    const auto size = static_cast<float>(kPageSize);
    return {page, topLeft / size, (topLeft + extent) / size};
}

UiAtlas::Slot UiAtlas::AddCoverage(int width, int height, const std::vector<std::uint8_t>& alpha) {
    glm::ivec3 at = Reserve(width, height);
    Sprite& page = *pages_[static_cast<size_t>(at.x)];
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            size_t to = (static_cast<size_t>(at.z + y) * kPageSize + at.y + x) * 4 + 3;
            // Only alpha is written; the colour stays the white that AddPage filled in.
            page.rgba[to] = alpha[static_cast<size_t>(y) * width + x];
        }
    }
    ++page.version;
    return SlotOf(at.x, at.y, at.z, width, height);
}

UiAtlas::Slot UiAtlas::AddColour(int width, int height, const std::vector<std::uint8_t>& rgba) {
    glm::ivec3 at = Reserve(width, height);
    Sprite& page = *pages_[static_cast<size_t>(at.x)];
    for (int y = 0; y < height; ++y) {
        std::copy_n(
            rgba.begin() + static_cast<std::ptrdiff_t>(y) * width * 4, width * 4,
            page.rgba.begin() +
                static_cast<std::ptrdiff_t>(
                    (static_cast<size_t>(at.z + y) * kPageSize + static_cast<size_t>(at.y)) * 4));
    }
    ++page.version;
    return SlotOf(at.x, at.y, at.z, width, height);
}

void UiAtlas::CopyPicture(const Sprite& sprite, const Placed& placed) {
    Sprite& page = *pages_[static_cast<size_t>(placed.page)];
    // The border repeats the picture's edge pixels, as clamping would.
    for (int y = -1; y <= sprite.height; ++y) {
        int sy = std::clamp(y, 0, sprite.height - 1);
        for (int x = -1; x <= sprite.width; ++x) {
            int sx = std::clamp(x, 0, sprite.width - 1);
            const std::uint8_t* from =
                &sprite.rgba[(static_cast<size_t>(sy) * sprite.width + sx) * 4];
            std::uint8_t* to =
                &page.rgba[(static_cast<size_t>(placed.y + y) * kPageSize + placed.x + x) * 4];
            std::copy(from, from + 4, to);
        }
    }
    ++page.version;
}

std::optional<UiAtlas::Slot> UiAtlas::Picture(const SpriteRef& sprite) {
    if (sprite->width <= 0 || sprite->height <= 0 || sprite->width > kLargestPicture ||
        sprite->height > kLargestPicture ||
        sprite->rgba.size() != static_cast<size_t>(sprite->width) * sprite->height * 4) {
        return std::nullopt;
    }
    auto found = pictures_.find(sprite.get());
    // The address alone does not prove it is the same picture, so the entry must share its owner
    // too: neither orders before the other.
    bool same = found != pictures_.end() && !found->second.sprite.owner_before(sprite) &&
                !sprite.owner_before(found->second.sprite);
    if (!same || found->second.width != sprite->width || found->second.height != sprite->height) {
        // A 30 by 20 picture takes 32 by 22, and its slot starts one pixel in, leaving the border
        // outside. A resized picture gets a new place; its old one stays taken until Clear.
        glm::ivec3 at = Reserve(sprite->width + 2, sprite->height + 2);
        Placed placed{sprite, 0, sprite->width, sprite->height, at.y + 1, at.z + 1, at.x};
        found = pictures_.insert_or_assign(sprite.get(), placed).first;
    }
    Placed& placed = found->second;
    // A new entry has version 0 while sprites start at 1, so the first request copies the pixels.
    // Later changes at the same size are copied over the old ones, and the slot stays put.
    if (placed.version != sprite->version) {
        CopyPicture(*sprite, placed);
        placed.version = sprite->version;
    }
    return SlotOf(placed.page, placed.x, placed.y, placed.width, placed.height);
}

}  // namespace engine
