#include "platform/painter.h"

#include <zstd.h>

#include <memory>
#include <utility>

#include "runtime/archive.h"

namespace platform {
namespace {

constexpr long kIdlePictures = 150;

Uint8 toByte(float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); }

SDL_Texture* loadSheet(SDL_Renderer* renderer, const rt::Sheet& sheet,
                       const std::filesystem::path& file) {
  const std::string packed = rt::readFile(file);
  const std::size_t pitch = sheet.width * 4, size = pitch * sheet.height;
  const auto pixels = std::make_unique_for_overwrite<char[]>(size);
  if (ZSTD_decompress(pixels.get(), size, packed.data(), packed.size()) != size)
    throw std::runtime_error(file.string() + " is damaged");

  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, sheet.width, sheet.height);
  if (!texture) throw std::runtime_error(file.string() + ": " + SDL_GetError());
  SDL_UpdateTexture(texture, nullptr, pixels.get(), pitch);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const rt::Art& art, std::filesystem::path assets)
    : renderer_(renderer), art_(art), assets_(std::move(assets)), sheets_(art.sheets.size()) {}

void Painter::paint(const rt::DrawList& list, const rt::Rect& view, const SDL_Rect& screen) {
  ++pictures_;
  const float scaleX = screen.w / view.w, scaleY = screen.h / view.h;
  const auto toScreen = rt::Matrix::place({screen.x - view.x * scaleX, screen.y - view.y * scaleY},
                                          0, scaleX, scaleY);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const rt::DrawItem& item : list) add(item, toScreen, view);
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  dropSheetsIdleFor(kIdlePictures);
}

void Painter::add(const rt::DrawItem& item, const rt::Matrix& toScreen, const rt::Rect& view) {
  const auto& [matrix, color, mask] = item.brush;
  const rt::Sprite* sprite = item.sprite >= 0 ? &art_.sprites[item.sprite] : nullptr;
  const rt::Rect quad = sprite ? sprite->quad : rt::Rect{0, 0, 1, 1};
  const rt::Rect clip = mask ? mask->intersection(view) : view;
  if (!clip.overlaps(matrix * quad)) return;

  Batch batch{.clip = toScreen * clip};
  rt::Rect source;
  if (sprite) {
    const rt::Sheet& sheet = art_.sheets[sprite->sheet];
    source = rt::Matrix::place({}, 0, 1.f / sheet.width, 1.f / sheet.height) * sprite->pixels;
    batch.texture = texture(sprite->sheet);
    if (sprite->opaque && color.a >= 1) batch.blend = SDL_BLENDMODE_NONE;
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

SDL_Texture* Painter::texture(int sheet) {
  LoadedSheet& loaded = sheets_[sheet];
  if (!loaded.texture)
    loaded.texture = loadSheet(renderer_, art_.sheets[sheet], assets_ / art_.sheets[sheet].file);
  loaded.lastUsed = pictures_;
  return loaded.texture;
}

void Painter::forgetTextures() { dropSheetsIdleFor(0); }

void Painter::dropSheetsIdleFor(long pictures) {
  for (LoadedSheet& sheet : sheets_)
    if (sheet.texture && pictures_ - sheet.lastUsed >= pictures)
      SDL_DestroyTexture(std::exchange(sheet.texture, nullptr));
}

}  // namespace platform
