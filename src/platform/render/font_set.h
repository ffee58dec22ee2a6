#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/font_file.h"
#include "platform/render/font_finder.h"
#include "platform/runtime/subsystem.h"

namespace engine {

class World;

// The font files a world draws text from, each read on first need and kept: DejaVu Sans in two
// weights, the fallback files given, then whatever the finder finds for a character none of
// those draws (an emoji goes to a colour font first). A fallback that cannot be read is skipped;
// a missing DejaVu file is an error. Files are numbered in the order they were first read.
class FontSet final : public Subsystem {
public:
    struct Files {
        std::string regular;
        std::string bold;
        std::vector<std::string> fallbacks;
    };
    // Debian's fonts-dejavu-core.
    static Files SystemFiles();

    explicit FontSet(World&) : FontSet(SystemFiles(), SystemFontFinder()) {}
    explicit FontSet(Files files, std::unique_ptr<FontFinder> finder = nullptr);

    static constexpr int kNone = -1;
    // The file that draws a whole grapheme cluster: the weight's own file, then (for bold) the
    // regular one, then the fallbacks; kNone when none does. Throws std::runtime_error naming a
    // DejaVu file that cannot be read.
    int Pick(std::span<const char32_t> cluster, bool bold);
    // Whether some file draws the cluster, or may once a file on its way has come, so that a
    // text field need not show a box.
    bool CanDraw(std::span<const char32_t> cluster);
    const FontFile& file(int index) const { return *files_[static_cast<size_t>(index)]; }
    const FontFile& Primary(bool bold) { return file(PrimaryIndex(bold)); }
    // The platform's finder comes with the world's set; a test gives one of its own.
    void UseFinder(std::unique_ptr<FontFinder> finder) {
        finder_ = std::move(finder);
        found_.clear();
        ++loaded_;
    }
    // Changes whenever a file comes in that may draw what no file drew before.
    std::uint64_t generation() const { return (finder_ ? finder_->arrivals() : 0) + loaded_; }

private:
    struct Slot {
        std::string path;
        int index = kNone;  // in files_, once read
        bool tried = false;
    };
    int Load(Slot& slot);
    int TryLoad(Slot& slot);
    int PrimaryIndex(bool bold);
    int FromFinder(std::span<const char32_t> cluster, bool emoji, bool& pending);
    bool Draws(int index, std::span<const char32_t> cluster) const;

    std::vector<std::unique_ptr<FontFile>> files_;
    Slot regular_, bold_;
    std::vector<Slot> fallbacks_;
    std::unique_ptr<FontFinder> finder_;
    std::unordered_map<std::string, int> byPath_;
    // What the finder said for each character, so it is asked once (pending answers are not kept).
    std::unordered_map<std::uint64_t, std::string> found_;
    std::uint64_t loaded_ = 0;
};

}  // namespace engine
