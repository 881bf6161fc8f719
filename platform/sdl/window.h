#pragma once

#include <memory>

#include "platform/damage.h"
#include "platform/painter.h"
#include "platform/sdl/sub_buffer_copy.h"
#include "runtime/stage.h"

namespace platform {

// The game's one window, with the stage stretched over all of it.
class Window {
 public:
  struct Options {
    rt::Resolution size{1200, 720};
    bool fullscreen = false;
  };

  // Throws if there is no display.
  Window(const rt::Art& art, const Options& options);

  // In the units of the mouse, which on a high-density screen are larger than its pixels.
  rt::Resolution size() const;
  void show(const rt::Stage& stage);
  // What the window and the renderer tell of what they lost.
  void handle(const SDL_Event& event);
  // When what the window shows is lost, as when it is uncovered: the next picture is painted whole.
  void forgetPicture();
  SDL_Window* sdlWindow() const { return window_.get(); }
  // How many times over the last picture painted the screen, layer upon layer.
  float screenfuls() const { return screenfuls_; }
  long triangles() const { return painter_.triangles(); }

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  Painter painter_;
  rt::DrawList picture_;
  std::unique_ptr<WindowOnX> onX_;  // null off X
  // The picture is kept, and only what changes is painted again: in the back buffer itself where
  // a part of it can be shown, or else on a texture that is copied there.
  std::unique_ptr<SubBufferCopy> subBuffer_;
  bool swapNext_ = true;  // the back buffer may not hold the last picture
  // Frames in a row not painted while SDL has yet to hear of the window's new size; where the two
  // never agree, the picture is painted anyway.
  static constexpr int kMostHeldBack = 3;
  int heldBack_ = 0;
  bool rehearsed_ = false;  // the renderer has tried each way of drawing on what is mended
  SDL_Rect shownSize_{};
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> kept_{nullptr, SDL_DestroyTexture};
  Damage damage_;
  float screenfuls_ = 0;

  void paint(const rt::Stage& stage);
  void paintWhole(const rt::Stage& stage, const SDL_Rect& pixels);
  rt::Rect mend(const rt::Stage& stage, const SDL_Rect& pixels);
  void mendInPlace(const rt::Stage& stage, const SDL_Rect& pixels);
  void mendKept(const rt::Stage& stage, const SDL_Rect& pixels);
  bool keepPicture(const SDL_Rect& pixels);
};

}  // namespace platform
