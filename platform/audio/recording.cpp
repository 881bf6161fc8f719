/*
 * Checks a recording's pages once, when it is loaded, then decodes it from memory into stereo
 * floats. Decoders of one recording share its bytes but keep their own positions, and since each
 * holds the bytes itself, it may outlive the recording.
 */
#include "platform/audio/recording.h"

#include <cstring>

#include "runtime/archive.h"

namespace platform {
namespace {

// Whether every page is there with the right checksum, down to the one that ends the stream.
bool isWholeOgg(const std::string& bytes) {
  if (bytes.empty()) return false;
  const long size = std::ssize(bytes);
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  std::memcpy(ogg_sync_buffer(&sync, size), bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, size);
  bool ended = false;
  // A gap, a bad checksum or a cut-off page gives zero or less, which stops the loop with `ended`
  // still false.
  for (ogg_page page; !ended && ogg_sync_pageseek(&sync, &page) > 0;) ended = ogg_page_eos(&page);
  ogg_sync_clear(&sync);
  return ended;
}

}  // namespace

Recording::Recording(const std::filesystem::path& file)
    : name_(file.string()), bytes_(std::make_shared<std::string>(rt::readFile(file))) {
  if (!isWholeOgg(*bytes_)) throw std::runtime_error(name_ + " is damaged");
}

Decoder::Decoder(const Recording& recording, int times)
    : bytes_(recording.bytes_), timesLeft_(times) {
  std::FILE* stream = fmemopen(bytes_->data(), bytes_->size(), "rb");
  if (!stream || ov_open(stream, &vorbis_, nullptr, 0) != 0) {
    // When `ov_open` fails, the stream is still the caller's to close; when it succeeds,
    // `ov_clear` closes it.
    if (stream) std::fclose(stream);
    throw std::runtime_error(recording.name_ + " is damaged");
  }
  const vorbis_info& format = *ov_info(&vorbis_, 0);
  if (format.rate != kSampleRate || format.channels > 2 || ov_streams(&vorbis_) != 1 ||
      ov_pcm_total(&vorbis_, 0) <= 0) {
    // The destructor does not run when the constructor throws.
    ov_clear(&vorbis_);
    throw std::runtime_error(recording.name_ + " is not mono or stereo sound at 44100 Hz");
  }
}

Decoder::~Decoder() { ov_clear(&vorbis_); }

std::size_t Decoder::read(std::span<StereoSample> out) {
  // This is 0 for mono, so both sides take the one channel.
  const int rightChannel = ov_info(&vorbis_, 0)->channels - 1;
  std::size_t filled = 0;
  while (filled < out.size() && timesLeft_ > 0) {
    float** channels;
    const int wanted = static_cast<int>(out.size() - filled);
    const long count = ov_read_float(&vorbis_, &channels, wanted, nullptr);
    for (long i = 0; i < count; ++i) out[filled++] = {channels[0][i], channels[rightChannel][i]};
    if (count > 0) continue;
    // Zero is the end of a pass; a negative count is an error and ends the playing. With `times`
    // at 2, the first end rewinds and leaves 1, the second leaves 0.
    const bool again = count == 0 && timesLeft_ > 1 && ov_pcm_seek(&vorbis_, 0) == 0;
    timesLeft_ = again ? timesLeft_ - 1 : 0;
  }
  return filled;
}

}  // namespace platform
