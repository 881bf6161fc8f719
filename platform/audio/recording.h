#pragma once

#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace platform {

inline constexpr int kSampleRate = 44100;

struct StereoSample {
  float left = 0, right = 0;
};

// An Ogg Vorbis file, held in memory as it is on disk. Each playing decodes it as it goes.
class Recording {
 public:
  // Throws std::runtime_error, naming the file, if it is missing or damaged.
  explicit Recording(const std::filesystem::path& file);

 private:
  friend class Decoder;

  std::string name_;
  std::shared_ptr<std::string> bytes_;
};

// One reading of a recording, `times` times over with no gap between them.
class Decoder {
 public:
  // Throws std::runtime_error unless the recording is mono or stereo Vorbis at kSampleRate.
  Decoder(const Recording& recording, int times);
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Returns how much of `out` it has filled: less than all of it only at the end.
  std::size_t read(std::span<StereoSample> out);

 private:
  std::shared_ptr<std::string> bytes_;
  OggVorbis_File vorbis_;
  int timesLeft_;
};

}  // namespace platform
