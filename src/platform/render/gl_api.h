#pragma once

// OpenGL 3.3 core through libepoxy on the desktop; WebGL 2, which is OpenGL ES 3.0, in the
// browser. The renderer keeps to the calls both offer.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
