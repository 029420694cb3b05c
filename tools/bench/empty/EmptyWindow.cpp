// The least that a program with a GL window does before its first picture: what the game's start is measured against.
// It opens the window as the game does without a display, clears it, waits for the driver and says so on the file
// descriptor in BENCH_READY_FD.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>

int main() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return 1;
    glClearColor(0.98f, 0.9f, 0.78f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    const char* ready = std::getenv("BENCH_READY_FD");
    if (!ready || write(std::atoi(ready), "!", 1) != 1) return 1;
    return 0;
}
