// Linked into every binary of the sanitizer build. SDL's X11 libraries and the GL driver (behind
// a window or an offscreen EGL context) keep a few allocations until the process ends, and SDL
// unloads those libraries when video stops, so the leak checker cannot even name them. Here the
// libraries stay loaded, and leaks owned by them (not by us) are let go.
#include <dlfcn.h>

extern "C" {

// On this glibc the sanitizer's record of dynamic TLS goes wrong for the GL driver's blocks, and
// the leak checker's tracer crashes on the bogus one at exit. Dynamic TLS belongs to loaded
// libraries, never to us, so it is left out of the scan.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Never unload: a library the leak report must name has to still be mapped at exit.
int dlclose(void* /*handle*/) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libX11-xcb.so\n"
           "leak:libxcb\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libgallium\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libglapi.so\n"
           "leak:libfontconfig.so\n";
}
}
