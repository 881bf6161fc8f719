#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace tests {

inline std::string shellWord(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

// A shell command with pipes for its input and output. It is ended with this object.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  void writeLine(const std::string& line);
  // Without its line end; empty at the end of the output.
  std::string readLine();

  struct Ending {
    int status;  // negative for a signal
    std::string output;
  };
  // Closes its input and waits for it.
  Ending finish();
  // Asks it to end, as the system does when it shuts down.
  Ending terminate();

 private:
  pid_t id_;
  std::FILE* input_;
  std::FILE* output_;
};

// What to put before a command so that the graphics driver, the X server and the window manager
// keep their caches and logs in that folder, out of the user's home.
std::string cachesIn(const std::filesystem::path& folder);

// Installs this build there. Returns whether that worked.
bool install(const std::filesystem::path& folder);

}  // namespace tests
