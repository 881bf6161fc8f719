#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "runtime/art.h"

namespace platform {

// The sprite sheets that are on the GPU. One is loaded when it is first needed, and those that have
// been idle longest make room for it.
class SheetCache {
 public:
  SheetCache(SDL_Renderer* renderer, const rt::Art& art, std::filesystem::path assets);

  // A picture first says which sheets it needs, so that none of them is dropped for another.
  void beginPicture();
  void keep(int sheet) { entries_[sheet].lastUsed = pictures_; }
  // Throws if the sheet cannot be loaded.
  SDL_Texture* texture(int sheet);
  // Loads those that are wanted, while the budget holds them, dropping for them only what is idle
  // and not wanted.
  void prefetch(const std::vector<bool>& wanted);
  // How many have been loaded, so that one can tell when a picture needed one that was not.
  long loads() const { return loads_; }

  void clear();

  struct Destroy {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using Texture = std::unique_ptr<SDL_Texture, Destroy>;
  // An empty one, in the pixels and the filtering of a sheet. Null if the renderer refuses it.
  Texture blank(int width, int height) const;

 private:
  struct Entry {
    Texture texture;
    long lastUsed = 0;
  };

  std::size_t loadedBytes() const;
  // Drops idle sheets, those idle longest first, until `bytes` more fit within the budget; none
  // that `keep` holds. False if they still do not fit.
  bool makeRoom(std::size_t bytes, const std::vector<bool>& keep);
  Texture load(const rt::Sheet& sheet) const;

  SDL_Renderer* renderer_;
  const rt::Art& art_;
  std::filesystem::path assets_;
  std::vector<Entry> entries_;
  long pictures_ = 0, loads_ = 0;
  bool dropped_ = false;
};

}  // namespace platform
