/*
 * Chooses, for a grapheme cluster, one font file that can draw all of it, reading files only when
 * a search reaches them. Pick tries a colour font first for emoji, then the primary files, then
 * the fallbacks, then the finder. A Slot remembers whether its path was tried, and an index into
 * files_ stands for a loaded font. Files the finder names join fallbacks_, so later clusters can
 * reach them without asking again.
 */
#include "platform/render/font_set.h"

#include <utf8proc.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// Characters that only steer how their neighbours show (controls, joiners, variation selectors,
// tag letters): a font need not have them, the shaper hides them.
bool Steering(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x200C || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0020 && c <= 0xE007F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

bool Pictographic(char32_t c) {
    switch (utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->boundclass) {
        case UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC:
        case UTF8PROC_BOUNDCLASS_E_BASE:
        case UTF8PROC_BOUNDCLASS_E_BASE_GAZ:
        case UTF8PROC_BOUNDCLASS_E_ZWG:
        case UTF8PROC_BOUNDCLASS_GLUE_AFTER_ZWJ:
            return true;
        default:
            return false;
    }
}

// Whether a cluster asks to be shown as a colour emoji: a pictograph of the emoji planes, or any
// pictograph with the emoji selector, a skin tone or a joiner; flags and keycaps too. The text
// selector (U+FE0E) keeps the plain glyph.
bool WantsEmoji(std::span<const char32_t> cluster) {
    if (cluster.empty() || std::find(cluster.begin(), cluster.end(), 0xFE0E) != cluster.end())
        return false;
    const char32_t first = cluster.front();
    if (first >= 0x1F1E6 && first <= 0x1F1FF)
        return true;  // a regional indicator: half a flag
    for (char32_t c : cluster) {
        // A digit 1 with U+FE0F and U+20E3 is three characters and counts as a keycap emoji; a
        // lone joiner or selector does not.
        if (c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x200D)
            return cluster.size() > 1;
    }
    return first >= 0x1F000 && Pictographic(first);
}

std::uint64_t FinderKey(char32_t c, bool emoji) {
    // The low bit keeps the two answers for a character apart: 'A' (0x41) gives 0x82 for plain
    // text and 0x83 for emoji.
    return (static_cast<std::uint64_t>(c) << 1) | (emoji ? 1 : 0);
}
}  // namespace

FontSet::Files FontSet::SystemFiles() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            {}};
}

FontSet::FontSet(Files files, std::unique_ptr<FontFinder> finder)
    : Subsystem(SubsystemSlot::kFonts), finder_(std::move(finder)) {
    regular_.path = std::move(files.regular);
    bold_.path = std::move(files.bold);
    for (std::string& path : files.fallbacks)
        fallbacks_.push_back({std::move(path)});
}

int FontSet::Load(Slot& slot) {
    if (slot.tried)
        return slot.index;
    // Set before reading, so a fallback whose constructor throws is not read again: later calls
    // return the kNone still in index.
    slot.tried = true;
    // Two slots with the same path share one loaded file and one index.
    if (auto known = byPath_.find(slot.path); known != byPath_.end())
        return slot.index = known->second;
    files_.push_back(std::make_unique<FontFile>(slot.path));
    slot.index = static_cast<int>(files_.size()) - 1;
    byPath_[slot.path] = slot.index;
    return slot.index;
}

int FontSet::TryLoad(Slot& slot) {
    try {
        return Load(slot);
    } catch (const std::runtime_error&) {
        return kNone;  // not installed here, or not a font: text draws without it
    }
}

int FontSet::PrimaryIndex(bool bold) {
    Slot& slot = bold ? bold_ : regular_;
    try {
        return Load(slot);
    } catch (...) {
        // Without this reset the next Load would return kNone quietly, and Primary would index
        // files_ with -1.
        slot.tried = false;  // said again at the next use
        throw;
    }
}

bool FontSet::Draws(int index, std::span<const char32_t> cluster) const {
    if (index == kNone)
        return false;
    const FontFile& font = file(index);
    // An empty cluster, or one of steering characters alone, passes with any loaded file.
    return std::all_of(cluster.begin(), cluster.end(),
                       [&](char32_t c) { return Steering(c) || font.GlyphIndex(c) != 0; });
}

int FontSet::FromFinder(std::span<const char32_t> cluster, bool emoji, bool& pending) {
    if (!finder_)
        return kNone;
    for (char32_t c : cluster) {
        if (Steering(c))
            continue;
        const std::uint64_t key = FinderKey(c, emoji);
        auto known = found_.find(key);
        if (known == found_.end()) {
            std::optional<FontFinder::Found> found = finder_->Find(c, emoji);
            if (found && !found->ready) {
                // Not stored in found_, so the finder is asked again next time.
                pending = true;
                continue;
            }
            // An empty path records that the finder has nothing, so the character is not looked up
            // again.
            known = found_.emplace(key, found ? found->path : std::string()).first;
        }
        if (known->second.empty())
            continue;
        auto slot = std::find_if(fallbacks_.begin(), fallbacks_.end(),
                                 [&](const Slot& s) { return s.path == known->second; });
        if (slot == fallbacks_.end()) {
            fallbacks_.push_back({known->second});
            // push_back may move the slots, so the iterator is taken afresh.
            slot = std::prev(fallbacks_.end());
            ++loaded_;
        }
        // The finder was asked about one character; the file must still draw the whole cluster, or
        // the next character gets its turn.
        if (int index = TryLoad(*slot); Draws(index, cluster))
            return index;
    }
    return kNone;
}

int FontSet::Pick(std::span<const char32_t> cluster, bool bold) {
    bool pending = false;  // a file on its way draws nothing yet
    const bool emoji = WantsEmoji(cluster);
    if (emoji) {
        for (Slot& slot : fallbacks_) {
            if (int index = TryLoad(slot);
                index != kNone && file(index).colour() && Draws(index, cluster)) {
                return index;
            }
        }
        if (int found = FromFinder(cluster, true, pending); found != kNone)
            return found;
    }
    if (bold) {
        if (int index = PrimaryIndex(true); Draws(index, cluster))
            return index;
    }
    if (int index = PrimaryIndex(false); Draws(index, cluster))
        return index;
    for (Slot& slot : fallbacks_) {
        if (int index = TryLoad(slot); Draws(index, cluster))
            return index;
    }
    return FromFinder(cluster, false, pending);
}

bool FontSet::CanDraw(std::span<const char32_t> cluster) {
    if (Pick(cluster, false) != kNone)
        return true;
    bool pending = false;
    // Pick drops its own pending flag, so the search runs again here; settled answers come from
    // found_, and only characters without one reach the finder.
    FromFinder(cluster, WantsEmoji(cluster), pending);
    return pending;
}

}  // namespace engine
