#pragma once

// How a sheet's pixels are packed, for both bakers.

#include <zstd.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace bake {

inline std::string packPixels(const void* pixels, std::size_t size) {
  const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> zstd(ZSTD_createCCtx(),
                                                                     ZSTD_freeCCtx);
  // Slow to pack, but no slower to unpack.
  ZSTD_CCtx_setParameter(zstd.get(), ZSTD_c_compressionLevel, 19);
  ZSTD_CCtx_setParameter(zstd.get(), ZSTD_c_windowLog, 17);  // unpacking then takes little memory
  // So that a damaged byte is refused rather than drawn.
  ZSTD_CCtx_setParameter(zstd.get(), ZSTD_c_checksumFlag, 1);
  std::string bytes(ZSTD_compressBound(size), 0);
  bytes.resize(ZSTD_compress2(zstd.get(), bytes.data(), bytes.size(), pixels, size));
  return bytes;
}

// Unpacks `size` bytes that begin at `offset` in `file`.
inline std::string unpackPixels(const std::string& file, std::size_t offset, std::size_t size) {
  const std::unique_ptr<ZSTD_DCtx, std::size_t (*)(ZSTD_DCtx*)> zstd(ZSTD_createDCtx(),
                                                                     ZSTD_freeDCtx);
  std::string pixels(size, 0);
  ZSTD_inBuffer in{file.data(), file.size(), offset};
  ZSTD_outBuffer out{pixels.data(), size, 0};
  while (out.pos < out.size)
    if (const std::size_t left = ZSTD_decompressStream(zstd.get(), &out, &in);
        ZSTD_isError(left) || (left > 0 && in.pos == in.size))
      throw std::runtime_error("a sheet is damaged");
  return pixels;
}

}  // namespace bake
