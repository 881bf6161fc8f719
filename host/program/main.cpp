/*
 * Reads the options, loads the art and runs the host on an SDL window until the main loop ends.
 */
#include <iostream>

#include "host/main_class.h"
#include "platform/assets.h"
#include "platform/command_line.h"
#include "platform/sdl/main_loop.h"

int main(int argc, char** argv) try {
  platform::CommandLine flags(argc, argv, "skollo [--size WxH] [--fullscreen]");
  platform::Window::Options options;
  options.size = flags.size("--size").value_or(options.size);
  options.fullscreen = flags.flag("--fullscreen");
  flags.finish();

  const rt::Art art = platform::loadArt();
  platform::SdlDevice device(art, options);
  // Art and device are declared first, so they outlive the stage that refers to them.
  rt::Stage stage(art, device, std::random_device()());
  host::MainClass::launch(stage);
  platform::runMainLoop(stage, device);
} catch (const std::exception& error) {
  std::cerr << "skollo: " << error.what() << '\n';
  return 1;
}
