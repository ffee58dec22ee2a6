/*
 * Turns a level layout into the JSON text of a level file. LevelText writes the frame: the name,
 * the origin if there is one, then the pieces in layout order. PieceLine picks the fields that a
 * piece's kind uses and leaves out the rest, with Field, Pair and Number shaping the values.
 * Nothing is validated here and no state is kept between calls.
 */
#include "content/formats/level_text.h"

#include <cmath>
#include <cstdio>

namespace content {

namespace {
using Kind = LevelPiece::Kind;

std::string Number(float value) {
    // Rounds to hundredths in double, halves away from zero. A value such as -0.004 becomes -0
    // here, which still compares equal to 0 below.
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    if (rounded == 0)
        rounded = 0;  // no "-0"
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", rounded);
    std::string out = text;
    // The format always prints a point, so the loop stops there at the latest and zeros before it
    // survive: "100.00" ends as "100", "2.50" as "2.5".
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    return out;
}

std::string Pair(glm::vec2 v) {
    return "[" + Number(v[0]) + ", " + Number(v[1]) + "]";
}

// Starts with a comma, so it must follow another field; PieceLine opens with "type" for that. The
// value goes in as it is, so a string must bring its own quotes, as the axis does.
std::string Field(const char* name, const std::string& value) {
    return std::string(", \"") + name + "\": " + value;
}

std::string PieceLine(const LevelPiece& p) {
    std::string line = "{\"type\": \"" + std::string(KindName(p.kind)) + "\"";
    switch (p.kind) {
        case Kind::Floor:
        case Kind::Wall:
        case Kind::Block:
        case Kind::Barrier:
        case Kind::Mover:
            line += Field("x", Pair(p.x)) + Field("z", Pair(p.z));
            if (p.kind != Kind::Floor)
                line += Field("height", Number(p.height));
            if (p.kind == Kind::Mover) {
                line += Field("axis", p.axis == 0 ? "\"x\"" : "\"z\"") +
                        Field("travel", Number(p.travel)) + Field("period", Number(p.period));
            }
            break;
        case Kind::Pillar:
            line += Field("at", Pair(p.at)) + Field("radius", Number(p.radius)) +
                    Field("height", Number(p.height));
            break;
        case Kind::Spinner:
            line += Field("at", Pair(p.at)) + Field("length", Number(p.length)) +
                    Field("speed", Number(p.speed)) + Field("height", Number(p.height));
            break;
        case Kind::Bumper:
            line += Field("at", Pair(p.at)) + Field("radius", Number(p.radius)) +
                    Field("strength", Number(p.strength));
            break;
        case Kind::Boost:
            line += Field("x", Pair(p.x)) + Field("z", Pair(p.z)) + Field("speed", Number(p.speed));
            break;
        case Kind::Slick:
            line += Field("x", Pair(p.x)) + Field("z", Pair(p.z)) + Field("drag", Number(p.drag));
            break;
        case Kind::Conveyor:
            line += Field("x", Pair(p.x)) + Field("z", Pair(p.z)) + Field("drift", Number(p.drift));
            break;
        case Kind::Arm:
            line += Field("at", Pair(p.at)) + Field("length", Number(p.length)) +
                    Field("height", Number(p.height)) + Field("angle", Number(p.angle)) +
                    Field("swing", Number(p.swing)) + Field("period", Number(p.period));
            break;
    }
    return line + "}";
}

// A name as a JSON string: quotes and backslashes escaped, control characters dropped.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        // Without the cast, bytes from 0x80 up, as in UTF-8 letters, would be negative where char
        // is signed and would be dropped.
        if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out + "\"";
}
}  // namespace

std::string LevelText(const LevelLayout& layout) {
    std::string text = "{\n  \"name\": " + Quoted(layout.name) + ",\n";
    if (layout.generated) {
        text += "  \"generated\": {\"tier\": " + std::to_string(layout.generated->tier) +
                ", \"seed\": " + std::to_string(layout.generated->seed) + "},\n";
    }
    text += "  \"pieces\": [\n";
    // JSON allows no comma after the last element, so the last piece ends in a bare newline.
    for (size_t i = 0; i < layout.pieces.size(); ++i)
        text +=
            "    " + PieceLine(layout.pieces[i]) + (i + 1 < layout.pieces.size() ? ",\n" : "\n");
    return text + "  ]\n}\n";
}

}  // namespace content
