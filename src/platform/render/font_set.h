#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/font_file.h"
#include "platform/runtime/subsystem.h"

namespace engine {

class World;

// The font files a world draws text from, each read on first need and kept: DejaVu Sans in two
// weights, then fallback files for what DejaVu lacks (emoji), tried in order. A fallback that is
// not installed is skipped; a missing DejaVu file is an error.
class FontSet final : public Subsystem {
public:
    struct Files {
        std::string regular;
        std::string bold;
        std::vector<std::string> fallbacks;
    };
    // Debian's paths: fonts-dejavu-core; fonts-symbola for emoji (monochrome outlines) and
    // fonts-droid-fallback for Chinese, Japanese and Korean, when installed.
    static Files SystemFiles();

    explicit FontSet(World&) : FontSet(SystemFiles()) {}
    explicit FontSet(Files files);

    struct Source {
        const FontFile* file = nullptr;  // none when no file has the character
        int glyph = 0;
    };
    // Where `c` is drawn from: the weight's own file, then (for bold) the regular one, then the
    // fallbacks. Throws std::runtime_error naming a DejaVu file that cannot be read.
    Source Find(char32_t c, bool bold);
    // Whether some file can draw `c`, so that a text field need not show a box.
    bool CanDraw(char32_t c) { return Find(c, false).file != nullptr; }
    const FontFile& Primary(bool bold);

private:
    struct Slot {
        std::string path;
        std::unique_ptr<FontFile> file;
        bool tried = false;
    };
    const FontFile* Fallback(Slot& slot);

    Slot regular_, bold_;
    std::vector<Slot> fallbacks_;
};

}  // namespace engine
