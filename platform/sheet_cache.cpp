/*
 * Keeps unpacked sheets as textures under a byte budget. For each picture, `beginPicture` advances
 * the count, `keep` stamps the sheets it needs with that count, and `texture` then loads what is
 * absent. A sheet with an older stamp is idle and may be dropped when another is loaded, while
 * `prefetch` fills what room can be had.
 */
#include "platform/sheet_cache.h"

#include <malloc.h>
#include <zstd.h>

#include <utility>

#include "runtime/archive.h"

namespace platform {
namespace {

// A level, its end box and the screens around it. A picture that needs more gets more.
constexpr std::size_t kBudget = 44 << 20;

// Unpacks a few rows at a time: a buffer for the whole sheet takes longer to get than to fill.
bool unpackInto(SDL_Texture* texture, const rt::Sheet& sheet, const std::string& file) {
  constexpr int kBandRows = 32;
  const std::unique_ptr<ZSTD_DCtx, std::size_t (*)(ZSTD_DCtx*)> zstd(ZSTD_createDCtx(),
                                                                     ZSTD_freeDCtx);
  const std::size_t pitch = 4 * sheet.width;
  std::vector<char> pixels(kBandRows * pitch);
  // Reading starts at the sheet's own offset, and `in` and the decompressor carry their place from
  // band to band. A sheet of 100 rows takes bands at 0, 32, 64 and 96, the last of 4 rows.
  ZSTD_inBuffer in{file.data(), file.size(), sheet.offset};
  std::size_t left = 1;
  for (int top = 0; top < sheet.height; top += kBandRows) {
    const SDL_Rect band{0, top, sheet.width, std::min(kBandRows, sheet.height - top)};
    ZSTD_outBuffer out{pixels.data(), band.h * pitch, 0};
    left = ZSTD_decompressStream(zstd.get(), &out, &in);
    if (ZSTD_isError(left) || out.pos < out.size) return false;
    SDL_UpdateTexture(texture, &band, pixels.data(), pitch);
  }
  // Only the frame's end holds its checksum, which is what finds a damaged byte.
  return left == 0;
}

}  // namespace

SheetCache::SheetCache(SDL_Renderer* renderer, const rt::Art& art, std::filesystem::path assets)
    : renderer_(renderer), art_(art), assets_(std::move(assets)), entries_(art.sheets.size()) {}

void SheetCache::beginPicture() {
  ++pictures_;
  // Where textures live in ordinary memory, the heap would keep the holes that they leave.
  if (std::exchange(dropped_, false)) malloc_trim(0);
}

// This does not stamp the sheet: without a `keep` in this picture, the next load may destroy the
// texture returned here.
SDL_Texture* SheetCache::texture(int sheet) {
  Texture& loaded = entries_[sheet].texture;
  if (!loaded) {
    // The result is ignored, since the picture cannot do without this sheet: if too little is
    // idle, the budget is exceeded.
    makeRoom(art_.sheets[sheet].bytes(), {});
    loaded = load(art_.sheets[sheet]);
    ++loads_;
  }
  return loaded.get();
}

void SheetCache::prefetch(const std::vector<bool>& wanted) {
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    Entry& entry = entries_[i];
    if (!wanted[i] || entry.texture) continue;
    if (!makeRoom(art_.sheets[i].bytes(), wanted)) return;
    entry.texture = load(art_.sheets[i]);
    // With its old stamp it would be among the first to go.
    entry.lastUsed = pictures_;
  }
}

std::size_t SheetCache::loadedBytes() const {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].texture) bytes += art_.sheets[i].bytes();
  return bytes;
}

void SheetCache::clear() {
  for (Entry& entry : entries_) entry.texture.reset();
}

bool SheetCache::makeRoom(std::size_t bytes, const std::vector<bool>& keep) {
  bytes += loadedBytes();
  std::vector<int> idle;
  // An empty `keep` protects nothing, but what the current picture uses stays in either case.
  for (int i = 0; i < std::ssize(entries_); ++i)
    if (entries_[i].texture && entries_[i].lastUsed < pictures_ &&
        !(i < std::ssize(keep) && keep[i]))
      idle.push_back(i);
  std::ranges::sort(idle, {}, [this](int i) { return entries_[i].lastUsed; });
  // With 40 MiB loaded and 8 more asked for, the sum is 48: dropping an idle sheet of 6 brings it
  // to 42, within the 44 allowed, and the rest stay.
  for (const int i : idle) {
    if (bytes <= kBudget) break;
    entries_[i].texture.reset();
    dropped_ = true;
    bytes -= art_.sheets[i].bytes();
  }
  return bytes <= kBudget;
}

SheetCache::Texture SheetCache::blank(int width, int height) const {
  Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    width, height));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SheetCache::Texture SheetCache::load(const rt::Sheet& sheet) const {
  const std::filesystem::path file = assets_ / sheet.file;
  Texture texture = blank(sheet.width, sheet.height);
  if (!texture) throw std::runtime_error(file.string() + ": " + SDL_GetError());
  // If this throws, the texture is freed and the entry stays empty, so a later call tries again.
  if (!unpackInto(texture.get(), sheet, rt::readFile(file)))
    throw std::runtime_error(file.string() + " is damaged");
  return texture;
}

}  // namespace platform
