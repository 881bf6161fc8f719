#pragma once

#include <memory>

#include "platform/painter.h"

namespace tools {

// Takes pictures without a window, by the game's own painter.
class Camera {
 public:
  struct Shot {
    rt::DrawList list;
    rt::Rect view;
  };

  explicit Camera(const rt::Art& art);
  Camera(const Camera&) = delete;
  ~Camera();

  // Writes a PNG of the shots in rows of `columns`, each `width` by `height` pixels.
  void save(const std::filesystem::path& file, const std::vector<Shot>& shots, int width,
            int height, int columns = 1);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::Painter> painter_;
};

}  // namespace tools
