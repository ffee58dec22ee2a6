#include "platform/render/font_set.h"

namespace engine {

FontSet::Files FontSet::SystemFiles() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            {"/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
             "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}};
}

FontSet::FontSet(Files files) : Subsystem(SubsystemSlot::kFonts) {
    regular_.path = std::move(files.regular);
    bold_.path = std::move(files.bold);
    for (std::string& path : files.fallbacks)
        fallbacks_.push_back({std::move(path), nullptr, false});
}

const FontFile& FontSet::Primary(bool bold) {
    Slot& slot = bold ? bold_ : regular_;
    if (!slot.file)
        slot.file = std::make_unique<FontFile>(slot.path);
    return *slot.file;
}

const FontFile* FontSet::Fallback(Slot& slot) {
    if (!slot.tried) {
        slot.tried = true;
        try {
            slot.file = std::make_unique<FontFile>(slot.path);
        } catch (const std::runtime_error&) {
            // Not installed here: text draws without it.
        }
    }
    return slot.file.get();
}

FontSet::Source FontSet::Find(char32_t c, bool bold) {
    auto in = [c](const FontFile* file) -> Source {
        if (!file)
            return {};
        const int glyph = file->GlyphIndex(c);
        return glyph ? Source{file, glyph} : Source{};
    };
    if (Source found = in(&Primary(bold)); found.file)
        return found;
    if (bold) {
        if (Source found = in(&Primary(false)); found.file)
            return found;
    }
    for (Slot& slot : fallbacks_) {
        if (Source found = in(Fallback(slot)); found.file)
            return found;
    }
    return {};
}

}  // namespace engine
