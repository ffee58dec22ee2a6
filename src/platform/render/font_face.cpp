#include "platform/render/font_face.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Halves round up, as the rasteriser our layout was first tuned with did.
float WholePixels(float pixels) {
    return std::floor(pixels + 0.5f);
}

// Characters of no script of their own (spaces, digits, marks) go with the run they stand in.
bool OwnScript(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED &&
           script != HB_SCRIPT_UNKNOWN;
}
}  // namespace

FontFace::FontFace(FontSet& fonts, bool bold, int pixelsPerEm)
    : fonts_(fonts),
      bold_(bold),
      pixelsPerEm_(static_cast<float>(pixelsPerEm)),
      buffer_(hb_buffer_create()) {
    const FontFile& primary = fonts.Primary(bold);
    const float scale = primary.Scale(pixelsPerEm_);
    // Whole pixels, rounded up, as the line spacing has always been.
    ascent_ = std::ceil(static_cast<float>(primary.ascender()) * scale);
    lineHeight_ = std::ceil(static_cast<float>(primary.ascender() - primary.descender()) * scale);
}

FontFace::~FontFace() {
    hb_buffer_destroy(buffer_);
}

int FontFace::Pick(std::span<const char32_t> cluster) const {
    if (picksGeneration_ != fonts_.generation()) {
        picks_.clear();
        singles_.clear();
        picksGeneration_ = fonts_.generation();
    }
    // Most clusters are one character: those go by it alone, without a string to hash.
    if (cluster.size() == 1) {
        if (auto found = singles_.find(cluster[0]); found != singles_.end())
            return found->second;
    } else {
        std::u32string key(cluster.begin(), cluster.end());
        if (auto found = picks_.find(key); found != picks_.end())
            return found->second;
    }
    const int font = fonts_.Pick(cluster, bold_);
    // The look-up may have read a new file; the picks so far still hold.
    picksGeneration_ = fonts_.generation();
    if (cluster.size() == 1)
        singles_[cluster[0]] = font;
    else
        picks_[std::u32string(cluster.begin(), cluster.end())] = font;
    return font;
}

void FontFace::Shape(std::span<const char32_t> paragraph, std::span<const std::size_t> graphemes,
                     bool rightToLeft, std::vector<ShapedGlyph>& out) const {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    // Items: clusters from one file in one script, in reading order.
    struct Item {
        std::size_t begin, end;
        int font;
        hb_script_t script;
    };
    std::vector<Item> items;
    for (std::size_t g = 0; g + 1 < graphemes.size(); ++g) {
        const std::size_t begin = graphemes[g], end = graphemes[g + 1];
        const int font = Pick(paragraph.subspan(begin, end - begin));
        hb_script_t script = HB_SCRIPT_COMMON;
        for (std::size_t i = begin; i < end && !OwnScript(script); ++i)
            script = hb_unicode_script(unicode, paragraph[i]);
        Item* last = items.empty() ? nullptr : &items.back();
        const bool sameScript =
            last && (!OwnScript(script) || !OwnScript(last->script) || script == last->script);
        if (last && last->font == font && sameScript && last->end == begin) {
            last->end = end;
            if (!OwnScript(last->script))
                last->script = script;
        } else {
            items.push_back({begin, end, font, script});
        }
    }
    // Left to right as they show: a right-to-left run's items from its end.
    if (rightToLeft)
        std::reverse(items.begin(), items.end());
    for (const Item& item : items) {
        if (item.font != FontSet::kNone)
            ShapeItem(paragraph, item.begin, item.end, item.font, item.script, rightToLeft, out);
    }
}

void FontFace::ShapeItem(std::span<const char32_t> paragraph, std::size_t begin, std::size_t end,
                         int font, unsigned script, bool rightToLeft,
                         std::vector<ShapedGlyph>& out) const {
    const FontFile& file = fonts_.file(font);
    hb_buffer_clear_contents(buffer_);
    // The whole paragraph goes in as context, so that letters join across items.
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(paragraph.data()),
                        static_cast<int>(paragraph.size()), static_cast<unsigned>(begin),
                        static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer_, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, static_cast<hb_script_t>(script));
    hb_buffer_guess_segment_properties(buffer_);
    // Standard ligatures (DejaVu's "fi") stay off: our Latin has always shown its letters apart.
    // Scripts that need theirs (Arabic's lam-alef, Indic conjuncts) have them as required ones.
    static const hb_feature_t kNoLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0,
                                              HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(file.shaper(), buffer_, &kNoLigatures, 1);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, nullptr);
    const float scale = file.Scale(pixelsPerEm_);
    for (unsigned i = 0; i < count; ++i) {
        if (infos[i].codepoint == 0)
            continue;  // the font's box for a missing glyph is never shown
        ShapedGlyph glyph;
        glyph.font = font;
        glyph.glyph = infos[i].codepoint;
        glyph.cluster = infos[i].cluster;
        // The glyph's own advance and the shaper's adjustment to it (kerning) round apart; a
        // mark set on its base takes no room at all.
        const int own = file.Advance(glyph.glyph);
        if (positions[i].x_advance != 0) {
            const float advance = WholePixels(static_cast<float>(own) * scale);
            const float pull =
                WholePixels(static_cast<float>(positions[i].x_advance - own) * scale);
            glyph.advance = rightToLeft ? advance + pull : advance;
            glyph.kernAfter = rightToLeft ? 0.0f : pull;
        }
        glyph.offset = {WholePixels(static_cast<float>(positions[i].x_offset) * scale),
                        WholePixels(static_cast<float>(positions[i].y_offset) * scale)};
        out.push_back(glyph);
    }
}

GlyphBitmap FontFace::Render(int font, unsigned glyph) const {
    return fonts_.file(font).Render(glyph, pixelsPerEm_);
}

}  // namespace engine
