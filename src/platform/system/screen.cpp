/*
 * Keeps the drawable size in a ProcessStatic, so resetting the process statics restores the
 * reference size; SetSize ignores a size unless both sides are positive.
 */
#include "platform/system/screen.h"

#include "platform/system/process_static.h"

namespace engine {

namespace {
struct Size {
    int width = Screen::kReferenceWidth;
    int height = Screen::kReferenceHeight;
};
ProcessStatic<Size> size;
}  // namespace

int Screen::width() {
    return size.get().width;
}
int Screen::height() {
    return size.get().height;
}
void Screen::SetSize(int width, int height) {
    if (width > 0 && height > 0)
        size = Size{width, height};
}

}  // namespace engine
