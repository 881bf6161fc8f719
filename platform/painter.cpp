#include "platform/painter.h"

#include <ranges>

namespace platform {
namespace {

Uint8 toByte(float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); }

rt::Rect quadOf(const rt::Sprite* sprite) { return sprite ? sprite->quad : rt::Rect{0, 0, 1, 1}; }

bool covers(const rt::Rect& outer, const rt::Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
         outer.bottom() >= inner.bottom();
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const rt::Art& art, std::filesystem::path assets)
    : renderer_(renderer), art_(art), sheets_(renderer, art, std::move(assets)) {}

void Painter::paint(const rt::DrawList& list, const rt::Rect& view, const SDL_Rect& screen) {
  choose(list, view);
  sheets_.beginPicture();
  for (const Shown& shown : shown_)
    if (shown.sprite) sheets_.keep(shown.sprite->sheet);

  const float scaleX = screen.w / view.w, scaleY = screen.h / view.h;
  const auto toScreen = rt::Matrix::place({screen.x - view.x * scaleX, screen.y - view.y * scaleY},
                                          0, scaleX, scaleY);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Shown& shown : shown_ | std::views::reverse) add(shown, toScreen);
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Leaves out what lies off the screen or behind something large and solid, as a level does behind
// the pause screen.
void Painter::choose(const rt::DrawList& list, const rt::Rect& view) {
  shown_.clear();
  screenfuls_ = 0;
  rt::Rect solid;
  for (const rt::DrawItem& item : list | std::views::reverse) {
    const auto& [matrix, color, mask] = item.brush;
    const rt::Sprite* sprite = item.sprite >= 0 ? &art_.sprites[item.sprite] : nullptr;
    const rt::Rect clip = mask ? mask->intersection(view) : view;
    const rt::Rect box = clip.intersection(matrix * quadOf(sprite));
    if (box.empty() || covers(solid, box)) continue;

    const bool opaque = (!sprite || sprite->opaque) && color.a >= 1;
    const bool upright = matrix.b == 0 && matrix.c == 0;
    if (opaque && upright && box.w * box.h > solid.w * solid.h) solid = box;
    shown_.push_back({&item, sprite, clip, opaque});
    const rt::Rect quad = quadOf(sprite);
    const float area = std::abs(matrix.a * matrix.d - matrix.b * matrix.c) * quad.w * quad.h;
    screenfuls_ += std::min(area, box.w * box.h) / (view.w * view.h);
  }
}

void Painter::add(const Shown& shown, const rt::Matrix& toScreen) {
  const auto& [item, sprite, clip, opaque] = shown;
  const auto& [matrix, color, mask] = item->brush;
  const rt::Rect quad = quadOf(sprite);

  Batch batch{.clip = toScreen * clip};
  rt::Rect source;
  if (sprite) {
    const rt::Sheet& sheet = art_.sheets[sprite->sheet];
    source = rt::Matrix::place({}, 0, 1.f / sheet.width, 1.f / sheet.height) * sprite->pixels;
    batch.texture = sheets_.texture(sprite->sheet);
    if (opaque) batch.blend = SDL_BLENDMODE_NONE;
  }
  if (batch != batch_) flush();
  batch_ = batch;

  constexpr rt::Point kTwoTriangles[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  const SDL_Color tint{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  const rt::Matrix place = toScreen * matrix;
  for (const auto [u, v] : kTwoTriangles) {
    const rt::Point corner = place * rt::Point{quad.x + u * quad.w, quad.y + v * quad.h};
    vertices_.push_back(
        {{corner.x, corner.y}, tint, {source.x + u * source.w, source.y + v * source.h}});
  }
}

void Painter::flush() {
  if (vertices_.empty()) return;
  const auto pixel = [](float edge) { return static_cast<int>(std::lround(edge)); };
  const rt::Rect& clip = batch_.clip;
  const SDL_Rect scissors{pixel(clip.x), pixel(clip.y), pixel(clip.right()) - pixel(clip.x),
                          pixel(clip.bottom()) - pixel(clip.y)};
  if (!SDL_RectEmpty(&scissors)) {
    SDL_RenderSetClipRect(renderer_, &scissors);
    if (batch_.texture) SDL_SetTextureBlendMode(batch_.texture, batch_.blend);
    SDL_RenderGeometry(renderer_, batch_.texture, vertices_.data(), vertices_.size(), nullptr, 0);
  }
  vertices_.clear();
}

}  // namespace platform
