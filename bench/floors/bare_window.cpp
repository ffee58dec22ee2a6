// The floor of a window's start-up: an SDL window the game's size with an OpenGL 3.3 core
// context and the audio opened as the game opens them, one clear presented, and out. Nothing of
// ours is linked in, so what the game takes beyond this is our own doing.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <initializer_list>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr unsigned kClear = 0x00004000;  // GL_COLOR_BUFFER_BIT

using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned);

// As the game does: the system's own audio driver, else the one that plays into nothing.
bool OpenAudio() {
    for (const char* driver : {static_cast<const char*>(nullptr), "dummy"}) {
        if (driver)
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            continue;
        if (Mix_OpenAudioDevice(48000, AUDIO_F32SYS, 2, 1024, nullptr,
                                SDL_AUDIO_ALLOW_ANY_CHANGE) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

int Fail(const char* what) {
    std::fprintf(stderr, "bare window: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail("cannot start SDL video");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                         kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        return Fail("cannot open the window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        return Fail("cannot create an OpenGL 3.3 core context");
    if (!OpenAudio())
        return Fail("cannot open the audio");
    auto clearColor = reinterpret_cast<ClearColorFn>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
    if (!clearColor || !clear)
        return Fail("no glClear");
    clearColor(0.2f, 0.3f, 0.5f, 1.0f);
    clear(kClear);
    SDL_GL_SwapWindow(window);
    Mix_CloseAudio();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
