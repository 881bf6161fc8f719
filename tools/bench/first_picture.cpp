// Preloaded into a program, this ends it the moment that its first picture is up.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  constexpr char kLine[] = "shown\n";
  _exit(write(STDOUT_FILENO, kLine, sizeof kLine - 1) < 0);
}
