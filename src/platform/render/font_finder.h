#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Finds a font file for a character that none of the loaded fonts draws: the system's fonts
// through fontconfig on the desktop, the page's packed fonts in the browser.
class FontFinder {
public:
    virtual ~FontFinder() = default;

    struct Found {
        std::string path;
        bool ready = true;  // false: the file is on its way; ask again once arrivals() changes
    };
    // A file that has `c`; for an emoji, a colour one where there is one.
    virtual std::optional<Found> Find(char32_t c, bool emoji) = 0;
    // Counts the files that have come in since the start, so text laid out before is again.
    virtual std::uint64_t arrivals() const { return 0; }
};

// This platform's finder: fontconfig's fonts on the desktop, the packed ones in the browser.
std::unique_ptr<FontFinder> SystemFontFinder();

}  // namespace engine
