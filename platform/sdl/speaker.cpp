#include "platform/sdl/speaker.h"

#include <dlfcn.h>

namespace platform {
namespace {

extern "C" void sayNothing(const char*, int, const char*, int, const char*, ...) {}

// libasound writes its own lines to the terminal when there is no card. SDL loads it later; this
// hold on it keeps the quiet handler in place for as long as the program runs.
void quietenAlsa() {
  static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (!library) return;
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
    set(sayNothing);
}

}  // namespace

Speaker::Speaker(Mixer& mixer) {
  // The recordings are levelled for full volume, but the game starts at 60%. This brings a level
  // played that way to about -18 LUFS.
  mixer.masterGain = 1.7f;

  SDL_AudioSpec format{};
  format.freq = kSampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = 2;
  format.samples = 1024;  // 23 ms: a sound starts within the frame that asks for it
  format.userdata = &mixer;
  format.callback = [](void* source, Uint8* bytes, int size) {
    static_cast<Mixer*>(source)->mix(
        {reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)});
  };
  quietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (!device_) fault_ = SDL_GetError();
  mixer.heard = device_ != 0;
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_) SDL_CloseAudioDevice(device_);
}

}  // namespace platform
