#include "platform/sdl/window.h"

#include <string_view>

#include "platform/assets.h"
#include "platform/sheets_on_stage.h"

namespace platform {
namespace {

template <class T>
T* required(T* made) {
  if (!made) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return made;
}

SDL_Window* createWindow(const Window::Options& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  rt::Resolution size = options.size;
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The host asks for the size before the window manager has had its say.
    if (SDL_DisplayMode screen; SDL_GetDesktopDisplayMode(0, &screen) == 0)
      size = {screen.w, screen.h};
  }
  const auto create = [&](Uint32 extra) {
    return SDL_CreateWindow("Skollo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, flags | extra);
  };
  // Unless it is made for OpenGL, the renderer closes the window and opens another.
  SDL_Window* window = create(SDL_WINDOW_OPENGL);
  return required(window ? window : create(0));
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  return required(renderer ? renderer : SDL_CreateRenderer(window, -1, 0));
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL falls back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER,
              SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11,KMSDRM" : "x11,KMSDRM");
  SDL_SetHint(SDL_HINT_APP_NAME, "Skollo");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL tells of a turn only once it is made, so those that the host would refuse are ruled out.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
  // The software renderer's pictures go straight to the window, and not through a GL back buffer
  // that is a swap late in taking a new size. Elsewhere than on X there is no other way.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_StopTextInput();
}

Window::Window(const rt::Art& art, const Options& options)
    : window_(createWindow(options), SDL_DestroyWindow),
      renderer_(createRenderer(window_.get()), SDL_DestroyRenderer),
      painter_(renderer_.get(), art, assetsFolder()),
      onX_(WindowOnX::find(window_.get())),
      subBuffer_(painter_.mends() && onX_ ? SubBufferCopy::find(*onX_, renderer_.get()) : nullptr),
      damage_(art) {}

rt::Resolution Window::size() const {
  rt::Resolution size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

void Window::show(const rt::Stage& stage) {
  const long loads = painter_.sheets().loads();
  paint(stage);
  // Something new has come, as a screen does: what it may show later is loaded now, while a
  // frame is slow anyway, and not when it first shows.
  if (painter_.sheets().loads() != loads) painter_.sheets().prefetch(sheetsOnStage(stage));
}

void Window::paint(const rt::Stage& stage) {
  SDL_Rect pixels{};
  SDL_GetRendererOutputSize(renderer_.get(), &pixels.w, &pixels.h);
  // The X server has a new size a moment before SDL hears of it, which it does by the next frame:
  // a picture painted now would be shown at a size that the window no longer has.
  const SDL_Rect server = onX_ ? onX_->size() : pixels;
  const bool heard = server.w == pixels.w && server.h == pixels.h;
  if (!heard && heldBack_ < kMostHeldBack) {
    ++heldBack_;
    return forgetPicture();
  }
  if (heard) heldBack_ = 0;
  stage.paint(picture_);
  const bool sameSize = pixels.w == shownSize_.w && pixels.h == shownSize_.h;
  const bool shownBefore = shownSize_.w > 0;
  shownSize_ = pixels;
  // A GL driver sizes the back buffer by the window at a swap, so that a picture painted at a new
  // size before one is cut and shifted. So a swap comes first, of what the window shows already:
  // black before the first picture, and with GL on the processors the last one, which the back
  // buffer holds and the window keeps where it stood.
  if (!sameSize && (subBuffer_ || !shownBefore)) {
    if (!shownBefore) {
      SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
      SDL_RenderClear(renderer_.get());
    }
    SDL_RenderPresent(renderer_.get());
  }
  if (!subBuffer_) return keepPicture(pixels) ? mendKept(stage, pixels) : paintWhole(stage, pixels);

  // The back buffer holds the last picture only once the X server, SDL and the last swap agree
  // on its size: the driver may give it a new size, and so new and empty pixels, after any swap.
  const bool settled = sameSize && heard;
  if (settled && !swapNext_) return mendInPlace(stage, pixels);
  paintWhole(stage, pixels);
  swapNext_ = !settled;
}

// Swapped, which also tells the driver of a new size.
void Window::paintWhole(const rt::Stage& stage, const SDL_Rect& pixels) {
  painter_.paint(picture_, stage.view, pixels);
  screenfuls_ = painter_.screenfuls();
  SDL_RenderPresent(renderer_.get());
  swapNext_ = false;
  damage_.forget();
}

// Returns the rectangle around all that it painted.
rt::Rect Window::mend(const rt::Stage& stage, const SDL_Rect& pixels) {
  // Once the first picture is up, on what is mended, so that no later frame waits for a shader.
  if (!rehearsed_) painter_.rehearse();
  rehearsed_ = true;
  const rt::Rect bounds{0, 0, float(pixels.w), float(pixels.h)};
  const auto& changes = damage_.changes(picture_, screenMatrix(stage.view, pixels), bounds);
  painter_.mend(picture_, stage.view, pixels, changes);
  const Damage::Veil& veil = damage_.veil();
  painter_.layOver(veil.areas, veil.color, pixels);
  rt::Rect all;
  for (const auto* areas : {&changes, &veil.areas})
    for (const rt::Rect& area : *areas) all = all.joined(area);
  return all;
}

void Window::mendInPlace(const rt::Stage& stage, const SDL_Rect& pixels) {
  const rt::Rect mended = mend(stage, pixels);
  screenfuls_ = painter_.screenfuls();
  SDL_RenderFlush(renderer_.get());
  // Refused where the window has just changed size under it: then it is painted whole again.
  if (!subBuffer_->copy(mended, pixels.h)) swapNext_ = true;
}

void Window::mendKept(const rt::Stage& stage, const SDL_Rect& pixels) {
  SDL_SetRenderTarget(renderer_.get(), kept_.get());
  mend(stage, pixels);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  SDL_RenderCopy(renderer_.get(), kept_.get(), nullptr, nullptr);
  screenfuls_ = painter_.screenfuls() + 1;
  SDL_RenderPresent(renderer_.get());
}

// Where the renderer can paint onto a texture and mend what it painted.
bool Window::keepPicture(const SDL_Rect& pixels) {
  if (!painter_.mends() || !SDL_RenderTargetSupported(renderer_.get())) return false;
  int width = 0, height = 0;
  if (kept_) SDL_QueryTexture(kept_.get(), nullptr, nullptr, &width, &height);
  if (kept_ && width == pixels.w && height == pixels.h) return true;
  damage_.forget();
  kept_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                pixels.w, pixels.h));
  if (!kept_) return false;
  SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
  return true;
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_RENDER_DEVICE_RESET: painter_.forgetTextures(); return forgetPicture();
    case SDL_RENDER_TARGETS_RESET: return forgetPicture();
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // What a hidden or covered window showed is gone, and a window shown again may have
        // missed pictures while the window manager was busy with it.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return forgetPicture();
      }
  }
}

void Window::forgetPicture() {
  kept_.reset();
  damage_.forget();
  swapNext_ = true;
}

}  // namespace platform
