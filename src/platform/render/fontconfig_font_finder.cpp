// The desktop's fallback fonts: whatever fontconfig knows to have a character, preferring a font
// made for the character's script (and a colour font for an emoji).
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include "platform/render/font_finder.h"

namespace engine {

namespace {
// The language fontconfig knows each script's fonts by; other scripts go by the character alone.
const char* LanguageOf(char32_t c) {
    struct ScriptLanguage {
        hb_script_t script;
        const char* language;
    };
    static constexpr ScriptLanguage kLanguages[] = {
        {HB_SCRIPT_DEVANAGARI, "hi"}, {HB_SCRIPT_BENGALI, "bn"},  {HB_SCRIPT_GURMUKHI, "pa"},
        {HB_SCRIPT_GUJARATI, "gu"},   {HB_SCRIPT_ORIYA, "or"},    {HB_SCRIPT_TAMIL, "ta"},
        {HB_SCRIPT_TELUGU, "te"},     {HB_SCRIPT_KANNADA, "kn"},  {HB_SCRIPT_MALAYALAM, "ml"},
        {HB_SCRIPT_SINHALA, "si"},    {HB_SCRIPT_THAI, "th"},     {HB_SCRIPT_LAO, "lo"},
        {HB_SCRIPT_TIBETAN, "bo"},    {HB_SCRIPT_MYANMAR, "my"},  {HB_SCRIPT_KHMER, "km"},
        {HB_SCRIPT_GEORGIAN, "ka"},   {HB_SCRIPT_ARMENIAN, "hy"}, {HB_SCRIPT_ETHIOPIC, "am"},
        {HB_SCRIPT_HAN, "zh-cn"},     {HB_SCRIPT_HIRAGANA, "ja"}, {HB_SCRIPT_KATAKANA, "ja"},
        {HB_SCRIPT_HANGUL, "ko"},     {HB_SCRIPT_ARABIC, "ar"},   {HB_SCRIPT_HEBREW, "he"},
        {HB_SCRIPT_GREEK, "el"},      {HB_SCRIPT_CYRILLIC, "ru"},
    };
    // Characters shared between scripts, such as digits and punctuation, have the common script,
    // which has no entry, so they return nullptr and no language is asked for.
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    for (const ScriptLanguage& entry : kLanguages) {
        if (entry.script == script)
            return entry.language;
    }
    return nullptr;
}

class FontconfigFinder final : public FontFinder {
public:
    ~FontconfigFinder() override {
        if (config_)
            FcConfigDestroy(config_);
    }

    // Builds a pattern holding the character and its language, lets fontconfig sort its fonts by
    // closeness to it, then takes the first in that order that has the character. The sort is only
    // a preference, so FirstWith checks coverage itself.
    std::optional<Found> Find(char32_t c, bool emoji) override {
        if (!Started())
            return std::nullopt;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcCharSet* wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, c);
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        // The pattern holds its own reference to the set, so this releases only the one made here.
        FcCharSetDestroy(wanted);
        const char* language = emoji ? "und-zsye" : LanguageOf(c);
        if (language)
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
        if (emoji)
            FcPatternAddBool(pattern, FC_COLOR, FcTrue);
        // Both substitutions must run before the sort: the first applies the configuration's
        // rules, the second fills in values the pattern still lacks.
        FcConfigSubstitute(config_, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // FcFalse keeps fonts that add no new characters to those before them; trimming could drop
        // a colour font whose emoji an earlier plain font covers.
        FcFontSet* sorted = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
        FcPatternDestroy(pattern);
        std::optional<Found> found;
        // A colour font first for an emoji, then any font that draws it.
        for (int pass = emoji ? 0 : 1; sorted && pass < 2 && !found; ++pass)
            found = FirstWith(*sorted, c, pass == 0);
        // Found holds its own copy of the path, so freeing the set here leaves the result intact.
        if (sorted)
            FcFontSetDestroy(sorted);
        return found;
    }

private:
    // Loads the configuration at the first lookup; a failed load is not repeated, and later
    // lookups find nothing.
    bool Started() {
        if (!tried_) {
            tried_ = true;
            config_ = FcInitLoadConfigAndFonts();
        }
        return config_ != nullptr;
    }

    static std::optional<Found> FirstWith(const FcFontSet& fonts, char32_t c, bool colourOnly) {
        for (int i = 0; i < fonts.nfont; ++i) {
            FcPattern* font = fonts.fonts[i];
            FcCharSet* has = nullptr;
            FcChar8* file = nullptr;
            // These stay false when a font does not state the property.
            FcBool colour = FcFalse, scalable = FcFalse;
            FcPatternGetBool(font, FC_COLOR, 0, &colour);
            FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
            // Fixed-size bitmap fonts are passed over unless they are in colour, since colour
            // emoji fonts may hold bitmaps only.
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
                FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
                !FcCharSetHasChar(has, c) || (colourOnly && !colour) || (!scalable && !colour)) {
                continue;
            }
            return Found{reinterpret_cast<const char*>(file), true};
        }
        return std::nullopt;
    }

    FcConfig* config_ = nullptr;
    bool tried_ = false;
};
}  // namespace

std::unique_ptr<FontFinder> SystemFontFinder() {
    return std::make_unique<FontconfigFinder>();
}

}  // namespace engine
