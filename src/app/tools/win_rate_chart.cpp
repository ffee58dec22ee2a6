/*
 * Folds level summaries into one PNG chart of win rates. The summaries first become a list of
 * styles, a sorted list of levels and a map of rates keyed by both; the percentage grid and the
 * legend come next, then grouped bars or, past kMostBars levels, lines. A style with no rate for a
 * level is left out there rather than drawn as zero. Later strokes cover earlier ones, so the
 * order of the drawing calls matters.
 */
#include "app/tools/win_rate_chart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/tools/chart_canvas.h"

namespace tools {

namespace {
constexpr int kWidth = 1200;
constexpr int kHeight = 560;
// These margins leave a plot 1090 pixels wide and 400 high, from x 80 to 1170 and from y 90 down
// to 490, so one percent is 4 pixels.
constexpr int kLeft = 80, kRight = 30, kTop = 90, kBottom = 70;
constexpr Rgb kBackground{255, 255, 255};
constexpr Rgb kInk{40, 40, 48};
constexpr Rgb kGrid{225, 228, 235};
// The least height of a bar, in pixels above the axis.
constexpr int kStub = 3;

// Past this many levels the bars would be too thin to read: each style is drawn as a line.
constexpr size_t kMostBars = 30;
constexpr Rgb kTierBand{240, 242, 247};
constexpr int kLevelsPerTier = 10;

// Declared ahead because DrawLines calls it before its definition.
Rgb ColourOf(const std::string& style);

// Each style's win rate as a line through a dot a level, over bands for the tiers of ten levels,
// the levels numbered every tenth.
void DrawLines(ChartCanvas& canvas, const std::vector<int>& levels,
               const std::vector<std::string>& styles,
               const std::map<std::pair<std::string, int>, double>& rates, int plotWidth,
               int plotHeight, int bottom) {
    // Levels are placed by their position in the list, not by their number, so a number missing
    // from the data leaves no hole. With 40 levels a slot is 27.25 pixels wide and the first dot
    // stands at 80 + 13.6.
    const float step = static_cast<float>(plotWidth) / static_cast<float>(levels.size());
    auto xOf = [&](size_t i) {
        return static_cast<float>(kLeft) + step * (static_cast<float>(i) + 0.5f);
    };
    // y grows downwards, so the rate, a share from 0 to 1, is taken off the bottom: 0.75 gives 490
    // - 300 = 190.
    auto yOf = [&](double rate) {
        return static_cast<float>(bottom) - static_cast<float>(plotHeight * rate);
    };
    for (size_t i = 0; i < levels.size(); ++i) {
        // Taking one off first keeps level 10 in tier 0 with levels 1 to 9; levels 11 to 20 make
        // tier 1, the first shaded one.
        const int tier = (levels[i] - 1) / kLevelsPerTier;
        if (tier % 2 == 1) {
            // The extra pixel on the right hides the seam that cutting to whole pixels could leave
            // between neighbouring slots.
            canvas.Fill(static_cast<int>(xOf(i) - step / 2), kTop,
                        static_cast<int>(xOf(i) + step / 2 + 1), bottom, kTierBand);
        }
        if (levels[i] == 1 || levels[i] % kLevelsPerTier == 0) {
            canvas.Text(std::to_string(levels[i]), static_cast<int>(xOf(i)), bottom + 26, 16, kInk,
                        ChartCanvas::Align::Centre);
        }
    }
    // The bands have covered the grid the caller drew, so its lines go on again above them.
    for (int percent = 0; percent <= 100; percent += 20) {
        const int y = bottom - plotHeight * percent / 100;
        canvas.Fill(kLeft, y, kLeft + plotWidth, y + 1, kGrid);
    }
    for (const std::string& style : styles) {
        // The line joins levels next to each other that both have races.
        bool joined = false;
        float lastX = 0, lastY = 0;
        for (size_t i = 0; i < levels.size(); ++i) {
            auto found = rates.find({style, levels[i]});
            if (found == rates.end()) {
                // The line breaks here instead of bridging the hole, so a level with no neighbour
                // to join shows as a dot alone.
                joined = false;
                continue;
            }
            const float x = xOf(i), y = yOf(found->second);
            if (joined)
                canvas.Line(lastX, lastY, x, y, 2.0f, ColourOf(style));
            canvas.FillDisc(x, y, 2.6f, ColourOf(style));
            joined = true;
            lastX = x;
            lastY = y;
        }
    }
    canvas.Fill(kLeft, bottom, kLeft + plotWidth, bottom + 2, kInk);
    canvas.Text("level (the shaded bands are every other tier of ten)", kLeft + plotWidth / 2,
                bottom + 56, 16, kInk, ChartCanvas::Align::Centre);
}

// The legend, the bars and the lines take their colours from here, which keeps them in step. A
// style missing from the table gets grey, so two such styles look alike.
Rgb ColourOf(const std::string& style) {
    static const std::map<std::string, Rgb> colours{
        {"careful", {46, 160, 67}}, {"casual", {33, 118, 220}}, {"slow", {240, 140, 0}}};
    auto found = colours.find(style);
    return found == colours.end() ? Rgb{120, 120, 130} : found->second;
}
}  // namespace

void WriteWinRateChart(const std::vector<LevelSummary>& summaries,
                       const std::filesystem::path& file) {
    std::vector<std::string> styles;
    std::set<int> levelSet;
    std::map<std::pair<std::string, int>, double> rates;
    for (const LevelSummary& s : summaries) {
        // Styles keep the order in which they first appear, which sets the order of the legend and
        // of the bars within a level.
        if (std::find(styles.begin(), styles.end(), s.style) == styles.end())
            styles.push_back(s.style);
        levelSet.insert(s.level);
        // A later summary for the same style and level replaces the earlier one.
        rates[{s.style, s.level}] = s.winRate();
    }
    const std::vector<int> levels(levelSet.begin(), levelSet.end());

    ChartCanvas canvas(kWidth, kHeight, kBackground);
    canvas.Text("Player win rate per level", kLeft, 42, 26, kInk, ChartCanvas::Align::Left, true);
    const int plotWidth = kWidth - kLeft - kRight;
    const int plotHeight = kHeight - kTop - kBottom;
    const int bottom = kTop + plotHeight;
    for (int percent = 0; percent <= 100; percent += 20) {
        int y = bottom - plotHeight * percent / 100;
        canvas.Fill(kLeft, y, kLeft + plotWidth, y + 1, kGrid);
        canvas.Text(std::to_string(percent) + "%", kLeft - 10, y + 6, 16, kInk,
                    ChartCanvas::Align::Right);
    }
    // The legend, right-aligned above the plot.
    int x = kLeft + plotWidth;
    // Placed from the right edge leftwards, so the styles are walked backwards to read in their
    // own order. A name 40 wide starts at 1130, its swatch spans 1104 to 1122, and the next name
    // ends at 1080.
    for (auto style = styles.rbegin(); style != styles.rend(); ++style) {
        int width = canvas.TextWidth(*style, 18);
        x -= width;
        canvas.Text(*style, x, 42, 18, kInk, ChartCanvas::Align::Left);
        x -= 26;
        canvas.Fill(x, 28, x + 18, 46, ColourOf(*style));
        x -= 24;
    }
    // Without data the title and the grid are still saved. Leaving here also keeps the divisions
    // by the number of levels and styles from dividing by zero.
    if (levels.empty() || styles.empty()) {
        canvas.SavePng(file);
        return;
    }
    if (levels.size() > kMostBars) {
        DrawLines(canvas, levels, styles, rates, plotWidth, plotHeight, bottom);
        canvas.SavePng(file);
        return;
    }
    // With 30 levels and three styles a group is 36 pixels, its gap 6 and each bar 10.
    const int group = plotWidth / static_cast<int>(levels.size());
    const int gap = std::max(4, group / 6);
    const int bar = std::max(1, (group - gap) / static_cast<int>(styles.size()));
    for (size_t l = 0; l < levels.size(); ++l) {
        int left = kLeft + static_cast<int>(l) * group + gap / 2;
        for (size_t s = 0; s < styles.size(); ++s) {
            auto found = rates.find({styles[s], levels[l]});
            if (found == rates.end())
                continue;
            // A level never won still gets a stub on the axis and its figure, so that it does
            // not read as a level with no races.
            int top =
                bottom - std::max(kStub, static_cast<int>(std::lround(plotHeight * found->second)));
            int x0 = left + static_cast<int>(s) * bar;
            // The bar stops a pixel short of its share, which parts it from its neighbour.
            canvas.Fill(x0, top, x0 + bar - 1, bottom, ColourOf(styles[s]));
            // Just a rate of exactly zero gets the figure. A rate of 0.005 comes to 2 pixels, is
            // raised to the stub's 3 and goes unlabelled.
            if (found->second == 0.0) {
                canvas.Text(bar >= 24 ? "0%" : "0", x0 + (bar - 1) / 2, top - 4, 14, kInk,
                            ChartCanvas::Align::Centre);
            }
        }
        canvas.Text(std::to_string(levels[l]), left + (group - gap) / 2, bottom + 26, 16, kInk,
                    ChartCanvas::Align::Centre);
    }
    canvas.Fill(kLeft, bottom, kLeft + plotWidth, bottom + 2, kInk);
    canvas.Text("level", kLeft + plotWidth / 2, bottom + 56, 16, kInk, ChartCanvas::Align::Centre);
    canvas.SavePng(file);
}

}  // namespace tools
