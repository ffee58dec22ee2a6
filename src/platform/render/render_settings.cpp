/*
 * Reads and writes one shared Settings struct, fetched anew through settings.get() on each call.
 * Only the fog range is checked; the other setters store what they are given.
 */
#include "platform/render/render_settings.h"

#include <stdexcept>
#include <string>

#include "platform/system/process_static.h"

namespace engine {

namespace {
struct Settings {
    bool fog = true;
    Color fogColor = Hex(0xbfd9ea);
    float fogStart = 30.0f;
    float fogEnd = 140.0f;
    Color ambient = Hex(0x6a7380);
};
ProcessStatic<Settings> settings;
}  // namespace

bool RenderSettings::fog() {
    return settings.get().fog;
}
void RenderSettings::SetFog(bool on) {
    settings.get().fog = on;
}
Color RenderSettings::fogColor() {
    return settings.get().fogColor;
}
void RenderSettings::SetFogColor(Color color) {
    settings.get().fogColor = color;
}
float RenderSettings::fogStart() {
    return settings.get().fogStart;
}
float RenderSettings::fogEnd() {
    return settings.get().fogEnd;
}

void RenderSettings::SetFogRange(float start, float end) {
    // Written as a negated condition so that NaN, which fails every comparison here, is rejected
    // too. Equal ends such as 30 .. 30 also throw, and the check comes before both writes, so a
    // failed call keeps the old range.
    if (!(start >= 0.0f && start < end)) {
        throw std::invalid_argument("fog range needs 0 <= start < end, got " +
                                    std::to_string(start) + " .. " + std::to_string(end));
    }
    settings.get().fogStart = start;
    settings.get().fogEnd = end;
}

Color RenderSettings::ambientColor() {
    return settings.get().ambient;
}
void RenderSettings::SetAmbientColor(Color color) {
    settings.get().ambient = color;
}

}  // namespace engine
