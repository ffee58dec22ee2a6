/*
 * Keeps a font file in memory and opens it with two libraries: FreeType loads and rasterises
 * glyphs, HarfBuzz maps characters and supplies advances and the em size. Both read from bytes_,
 * which must outlive them. Render passes picture fonts to RenderColour, which shrinks a stored
 * bitmap; other glyphs are read in font units, flattened, scaled and filled as grey coverage. The
 * constructor throws on failure, while a glyph that cannot be drawn gives an empty bitmap.
 * Rendering overwrites the face's single glyph slot, so even const calls share state.
 */
#include "platform/render/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {
// Render divides this by the scale to get font units: at 1/64 pixel per unit it is 22.4 units.
constexpr float kFlatnessPixels = 0.35f;

std::vector<unsigned char> ReadWhole(const std::string& path) {
    // Opened at its end, so that tellg gives the size before seekg goes back to the start.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw std::runtime_error("cannot open the font " + path);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    std::vector<unsigned char> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    // A failed tellg gives a negative size, so that is tested before reading; a short read throws
    // as well.
    if (size < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), size))
        throw std::runtime_error("cannot read the font " + path);
    return bytes;
}

// A glyph's outline in font units with its curves cut into straight edges, each no further
// than `flatness` font units from the curve at its middle.
class FlatOutline {
public:
    explicit FlatOutline(float flatness) : flatnessSquared_(flatness * flatness) {}

    // Contours are added and never cleared, so use a new object for each glyph. False means
    // FreeType rejected the outline.
    bool Read(FT_Outline& outline) {
        // The two zeros are FreeType's shift and delta, which leave the coordinates as they are.
        // The callbacks return 0 because any other value stops the walk.
        static const FT_Outline_Funcs kFuncs = {&MoveTo, &LineTo, &ConicTo, &CubicTo, 0, 0};
        return FT_Outline_Decompose(&outline, &kFuncs, this) == 0;
    }
    struct Point {
        float x, y;
    };
    const std::vector<std::vector<Point>>& contours() const { return contours_; }

private:
    static Point At(const FT_Vector* v) {
        return {static_cast<float>(v->x), static_cast<float>(v->y)};
    }
    static FlatOutline& Self(void* user) { return *static_cast<FlatOutline*>(user); }
    static int MoveTo(const FT_Vector* to, void* user) {
        FlatOutline& self = Self(user);
        // Add appends to the last contour, so one has to be opened before the first point.
        self.contours_.emplace_back();
        self.Add(At(to));
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* user) {
        Self(user).Add(At(to));
        return 0;
    }
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        FlatOutline& self = Self(user);
        self.Conic(self.pen_, At(control), At(to), 0);
        return 0;
    }
    static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        FlatOutline& self = Self(user);
        self.Cubic(self.pen_, At(c1), At(c2), At(to), 0);
        return 0;
    }
    void Add(Point p) {
        // FreeType hands over only control and end points; the pen remembers where the next
        // segment starts.
        pen_ = p;
        contours_.back().push_back(p);
    }
    // Halves the curve until its middle lies within the flatness of the chord's.
    void Conic(Point a, Point c, Point b, int depth) {
        // The curve's point at its middle. For a (0,0), c (50,100), b (100,0) it is (50,50), 50
        // units from the chord's middle; each halving cuts that distance to a quarter, so 12.5
        // comes next.
        const Point mid{(a.x + 2 * c.x + b.x) / 4, (a.y + 2 * c.y + b.y) / 4};
        const float dx = (a.x + b.x) / 2 - mid.x, dy = (a.y + b.y) / 2 - mid.y;
        // The depth limit ends the recursion whatever the coordinates are.
        if (depth < 16 && dx * dx + dy * dy > flatnessSquared_) {
            Conic(a, {(a.x + c.x) / 2, (a.y + c.y) / 2}, mid, depth + 1);
            Conic(mid, {(c.x + b.x) / 2, (c.y + b.y) / 2}, b, depth + 1);
        } else {
            // Only the end is added, since the start is already there from the piece before.
            Add(b);
        }
    }
    void Cubic(Point a, Point c1, Point c2, Point b, int depth) {
        const Point mid{(a.x + 3 * c1.x + 3 * c2.x + b.x) / 8,
                        (a.y + 3 * c1.y + 3 * c2.y + b.y) / 8};
        const float dx = (a.x + b.x) / 2 - mid.x, dy = (a.y + b.y) / 2 - mid.y;
        if (depth < 16 && dx * dx + dy * dy > flatnessSquared_) {
            // Midpoints of midpoints give the control points of both halves, which meet at mid and
            // together retrace the same curve.
            const Point ab{(a.x + c1.x) / 2, (a.y + c1.y) / 2};
            const Point cc{(c1.x + c2.x) / 2, (c1.y + c2.y) / 2};
            const Point bb{(c2.x + b.x) / 2, (c2.y + b.y) / 2};
            const Point left{(ab.x + cc.x) / 2, (ab.y + cc.y) / 2};
            const Point right{(cc.x + bb.x) / 2, (cc.y + bb.y) / 2};
            Cubic(a, ab, left, mid, depth + 1);
            Cubic(mid, right, bb, b, depth + 1);
        } else {
            Add(b);
        }
    }

    float flatnessSquared_;
    Point pen_{0, 0};
    std::vector<std::vector<Point>> contours_;
};

// FreeType's colour pixels are premultiplied BGRA; ours are straight RGBA, shrunk from the
// font's fixed picture size to the text's with each target pixel the average of what it covers.
std::vector<std::uint8_t> ShrinkColour(const FT_Bitmap& from, int width, int height, float factor) {
    // Starts out all zero, so target pixels skipped below stay fully transparent.
    std::vector<std::uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Source pixels per target pixel. With factor 0.4 the step is 2.5, so target column 1 covers
    // 2.5 to 5 and weighs source columns 2, 3 and 4 by 0.5, 1 and 1.
    const float step = 1.0f / factor;
    for (int y = 0; y < height; ++y) {
        const float y0 = static_cast<float>(y) * step, y1 = y0 + step;
        for (int x = 0; x < width; ++x) {
            const float x0 = static_cast<float>(x) * step, x1 = x0 + step;
            float sum[4] = {0, 0, 0, 0};
            float area = 0.0f;
            for (int sy = static_cast<int>(y0); sy < static_cast<int>(std::ceil(y1)); ++sy) {
                // The factor comes from the width, so after rounding the last rows can reach past
                // the picture; area then counts only the part inside.
                if (sy >= static_cast<int>(from.rows))
                    break;
                const float wy = std::min(y1, sy + 1.0f) - std::max(y0, static_cast<float>(sy));
                for (int sx = static_cast<int>(x0); sx < static_cast<int>(std::ceil(x1)); ++sx) {
                    if (sx >= static_cast<int>(from.width))
                        break;
                    const float w =
                        wy * (std::min(x1, sx + 1.0f) - std::max(x0, static_cast<float>(sx)));
                    // Rows are pitch bytes apart, which need not be four times the width.
                    const unsigned char* p = from.buffer + sy * from.pitch + sx * 4;
                    for (int c = 0; c < 4; ++c)
                        sum[c] += w * p[c];
                    area += w;
                }
            }
            std::uint8_t* to = &out[(static_cast<size_t>(y) * width + x) * 4];
            const float alpha = area > 0.0f ? sum[3] / area : 0.0f;
            if (alpha <= 0.0f)
                continue;
            // Averages are taken premultiplied, so transparent pixels lend no colour to the edges,
            // and alpha is divided out afterwards: an average of 40 under alpha 120 gives 85.
            auto straight = [&](float premultiplied) {
                return static_cast<std::uint8_t>(
                    std::clamp(std::lround(premultiplied / area * 255.0f / alpha), 0L, 255L));
            };
            to[0] = straight(sum[2]);
            to[1] = straight(sum[1]);
            to[2] = straight(sum[0]);
            to[3] = static_cast<std::uint8_t>(std::lround(alpha));
        }
    }
    return out;
}
}  // namespace

// The argument has been moved from by the time the file is read, so path_ must be declared before
// bytes_.
FontFile::FontFile(std::string path) : path_(std::move(path)), bytes_(ReadWhole(path_)) {
    if (FT_Init_FreeType(&library_) != 0)
        throw std::runtime_error("cannot start FreeType for the font " + path_);
    if (FT_New_Memory_Face(library_, bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0,
                           &face_) != 0 ||
        !(face_->face_flags & FT_FACE_FLAG_SFNT)) {
        // The destructor does not run when a constructor throws, so the library is released here,
        // along with a face that opened but was refused.
        FT_Done_FreeType(library_);
        throw std::runtime_error("the font " + path_ + " is not a TrueType file");
    }
    // Fonts can also have colour without stored pictures; those take the outline path.
    colour_ = FT_HAS_COLOR(face_) && face_->num_fixed_sizes > 0;
    // The blob points into bytes_ without copying.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(bytes_.data()),
                                     static_cast<unsigned>(bytes_.size()), HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // From the font's head table: FreeType leaves it out for fonts of pictures alone.
    unitsPerEm_ = static_cast<int>(hb_face_get_upem(face));
    shaper_ = hb_font_create(face);
    // The font keeps its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    ascender_ = face_->ascender;
    descender_ = face_->descender;
}

FontFile::~FontFile() {
    hb_font_destroy(shaper_);
    // The face goes before the library that owns it; bytes_ is freed only after this body has run.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

unsigned FontFile::GlyphIndex(char32_t c) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 stands for a character the font lacks.
    return hb_font_get_nominal_glyph(shaper_, c, &glyph) ? glyph : 0;
}

float FontFile::Scale(float pixelsPerEm) const {
    // With 2048 units per em at 32 pixels this is 1/64, so an advance of 1280 units is 20 pixels.
    return pixelsPerEm / static_cast<float>(unitsPerEm_);
}

int FontFile::Advance(unsigned glyph) const {
    // In font units, because the constructor leaves HarfBuzz's scale at its default, the em size.
    return hb_font_get_glyph_h_advance(shaper_, glyph);
}

GlyphBitmap FontFile::Render(unsigned glyph, float pixelsPerEm) const {
    if (colour_)
        return RenderColour(glyph, pixelsPerEm);
    GlyphBitmap bitmap;
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
            0 ||
        face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return bitmap;
    }
    FT_Outline& outline = face_->glyph->outline;
    FT_BBox box;
    // This box holds the control points too, so it encloses the curves. Rounding outwards gives
    // whole pixels: -30 to 1000 units at 1/64 becomes -1 to 16, 17 pixels wide.
    FT_Outline_Get_CBox(&outline, &box);
    const float scale = Scale(pixelsPerEm);
    const int x0 = static_cast<int>(std::floor(static_cast<float>(box.xMin) * scale));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(box.yMin) * scale));
    const int x1 = static_cast<int>(std::ceil(static_cast<float>(box.xMax) * scale));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(box.yMax) * scale));
    // Unhinted, its curves cut into edges a third of a pixel from them at most, as our text has
    // always been drawn: glyphs keep the shapes and the places the layout gives them.
    FlatOutline flat(kFlatnessPixels / scale);
    // A glyph without ink, such as a space, stops here with an empty bitmap.
    if (x1 <= x0 || y1 <= y0 || !flat.Read(outline))
        return bitmap;
    std::vector<FT_Vector> points;
    std::vector<unsigned char> tags;
    std::vector<short> ends;
    for (const auto& contour : flat.contours()) {
        for (const FlatOutline::Point& p : contour) {
            // FreeType's rasteriser counts in 64ths of a pixel from the bitmap's corner: 160 units
            // at 1/64 is 2.5 pixels, and with x0 at -1 that gives 3.5 * 64 = 224.
            points.push_back({std::lround((p.x * scale - static_cast<float>(x0)) * 64.0f),
                              std::lround((p.y * scale - static_cast<float>(y0)) * 64.0f)});
            tags.push_back(FT_CURVE_TAG_ON);
        }
        // FreeType wants the index of the contour's last point, not a count.
        ends.push_back(static_cast<short>(points.size() - 1));
    }
    FT_Outline edges{};
    edges.n_contours = static_cast<short>(ends.size());
    edges.n_points = static_cast<short>(points.size());
    // The outline only borrows these vectors, so they must live until the bitmap is drawn.
    edges.points = points.data();
    edges.tags = reinterpret_cast<char*>(tags.data());
    edges.contours = ends.data();
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.left = x0;
    bitmap.top = y1;
    bitmap.pixels.assign(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height), 0);
    FT_Bitmap target{};
    target.rows = static_cast<unsigned>(bitmap.height);
    target.width = static_cast<unsigned>(bitmap.width);
    // A positive pitch puts the top row first, which matches top being the upper edge above the
    // baseline.
    target.pitch = bitmap.width;
    target.buffer = bitmap.pixels.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    if (FT_Outline_Get_Bitmap(library_, &edges, &target) != 0)
        return {};
    return bitmap;
}

GlyphBitmap FontFile::RenderColour(unsigned glyph, float pixelsPerEm) const {
    GlyphBitmap bitmap;
    // The picture size nearest above the text's, else the largest there is.
    int best = 0;
    for (int i = 1; i < face_->num_fixed_sizes; ++i) {
        const float size = static_cast<float>(face_->available_sizes[i].y_ppem) / 64.0f;
        const float chosen = static_cast<float>(face_->available_sizes[best].y_ppem) / 64.0f;
        // With pictures of 32, 64 and 128 pixels, text at 48 takes 64 and text at 200 takes 128.
        if ((chosen < pixelsPerEm && size > chosen) || (size >= pixelsPerEm && size < chosen))
            best = i;
    }
    if (FT_Select_Size(face_, best) != 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR) != 0)
        return bitmap;
    const FT_Bitmap& drawn = face_->glyph->bitmap;
    // ShrinkColour reads four bytes per pixel, so other formats are turned away.
    if (drawn.width == 0 || drawn.rows == 0 || drawn.pixel_mode != FT_PIXEL_MODE_BGRA)
        return bitmap;
    const float factor =
        pixelsPerEm / (static_cast<float>(face_->available_sizes[best].y_ppem) / 64.0f);
    bitmap.colour = true;
    // At least one pixel, however small the text.
    bitmap.width = std::max(1, static_cast<int>(std::lround(drawn.width * factor)));
    bitmap.height = std::max(1, static_cast<int>(std::lround(drawn.rows * factor)));
    bitmap.left = static_cast<int>(std::lround(face_->glyph->bitmap_left * factor));
    bitmap.top = static_cast<int>(std::lround(face_->glyph->bitmap_top * factor));
    // The ratio of the rounded width, not factor itself, makes the columns span the picture
    // exactly: 136 pixels shrunk to 25 gives steps of 5.44.
    bitmap.pixels = ShrinkColour(drawn, bitmap.width, bitmap.height,
                                 static_cast<float>(bitmap.width) / drawn.width);
    return bitmap;
}

}  // namespace engine
