// The page's fallback fonts: files beside it, cut at build time (scripts/web-fonts), each
// fetched the first time a name needs a character it holds. The list of what each holds is
// preloaded; the files are not, so a page that never shows an emoji never downloads one.
#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/font_finder.h"

namespace engine {

namespace {
constexpr const char* kFolder = "/fonts/";

struct PackedFont {
    enum class State { Away, Coming, Here, Failed };
    std::string file;
    bool colour = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;
    State state = State::Away;

    bool Holds(char32_t c) const {
        for (const auto& [first, last] : ranges) {
            if (c >= first && c <= last)
                return true;
        }
        return false;
    }
};

// Lines of "file colour|outline ranges", the ranges hexadecimal and comma-separated.
std::vector<PackedFont> ReadList() {
    std::vector<PackedFont> fonts;
    std::ifstream in(std::string(kFolder) + "fallback-fonts.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        PackedFont font;
        std::string kind, ranges;
        if (!(words >> font.file >> kind >> ranges))
            continue;
        font.colour = kind == "colour";
        std::istringstream items(ranges);
        for (std::string item; std::getline(items, item, ',');) {
            unsigned first = 0, last = 0;
            const int read = std::sscanf(item.c_str(), "%x-%x", &first, &last);
            if (read >= 1)
                font.ranges.emplace_back(first, read == 2 ? last : first);
        }
        fonts.push_back(std::move(font));
    }
    return fonts;
}

// Kept for the whole page: a fetched file stays in memory for every later world.
struct Packs {
    std::vector<PackedFont> fonts = ReadList();
    std::uint64_t arrivals = 0;
};
Packs& Packed() {
    static Packs packs;
    return packs;
}

void Arrived(unsigned, void* index, const char*) {
    Packed().fonts[reinterpret_cast<std::size_t>(index)].state = PackedFont::State::Here;
    ++Packed().arrivals;
}

void Missed(unsigned, void* index, int) {
    Packed().fonts[reinterpret_cast<std::size_t>(index)].state = PackedFont::State::Failed;
    ++Packed().arrivals;
}

class PackedFinder final : public FontFinder {
public:
    std::optional<Found> Find(char32_t c, bool emoji) override {
        std::vector<PackedFont>& fonts = Packed().fonts;
        for (int pass = emoji ? 0 : 1; pass < 2; ++pass) {
            for (std::size_t i = 0; i < fonts.size(); ++i) {
                PackedFont& font = fonts[i];
                if ((pass == 0 && !font.colour) || !font.Holds(c))
                    continue;
                const std::string path = kFolder + font.file;
                switch (font.state) {
                    case PackedFont::State::Here:
                        return Found{path, true};
                    case PackedFont::State::Failed:
                        continue;
                    case PackedFont::State::Away:
                        font.state = PackedFont::State::Coming;
                        emscripten_async_wget2(("fonts/" + font.file).c_str(), path.c_str(), "GET",
                                               "", reinterpret_cast<void*>(i), &Arrived, &Missed,
                                               nullptr);
                        return Found{path, false};
                    case PackedFont::State::Coming:
                        return Found{path, false};
                }
            }
        }
        return std::nullopt;
    }
    std::uint64_t arrivals() const override { return Packed().arrivals; }
};
}  // namespace

std::unique_ptr<FontFinder> SystemFontFinder() {
    return std::make_unique<PackedFinder>();
}

}  // namespace engine
