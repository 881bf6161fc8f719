/*
 * Runs a shell command as a child process and talks to it through two pipes. Lines may be
 * exchanged while it runs; finish or terminate then ends the exchange once, as it closes both
 * pipes and reaps the child.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "platform/assets.h"

namespace tests {

// Through exec the command takes over the shell's process, so id_ is its own and signals reach it;
// env lets it begin with assignments such as those from cachesIn.
Process::Process(const std::string& command) {
  // The graphics driver keeps its memory to the end, which is no leak of ours.
  const std::string script = "ASAN_OPTIONS=detect_leaks=0 exec env " + command;
  int in[2], out[2];
  // Close-on-exec keeps these ends out of other children, where a stray copy would hold back the
  // end of input. The copies made by dup2 lack the flag and survive.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || (id_ = fork()) < 0)
    throw std::runtime_error("cannot start " + command);
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    execl("/bin/bash", "bash", "-c", script.c_str(), nullptr);
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  input_ = fdopen(in[1], "w");
  output_ = fdopen(out[0], "r");
}

std::string cachesIn(const std::filesystem::path& folder) {
  const std::string home = shellWord(folder), cache = shellWord(folder / "cache");
  return "HOME=" + home + " XDG_CACHE_HOME=" + cache + " MESA_SHADER_CACHE_DIR=" + cache +
         " MESA_GLSL_CACHE_DIR=" + cache + " ";
}

Process::~Process() {
  // After finish id_ is 0, and kill with 0 would signal this process's own group.
  if (id_) terminate();
}

void Process::writeLine(const std::string& line) {
  std::fprintf(input_, "%s\n", line.c_str());
  std::fflush(input_);
}

std::string Process::readLine() {
  std::string line;
  for (int c; (c = std::fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
  return line;
}

Process::Ending Process::finish() {
  std::fclose(input_);
  std::string output;
  // Output is drained before the wait, since a child blocked on a full pipe would never exit.
  for (int c; (c = std::fgetc(output_)) != EOF;) output += static_cast<char>(c);
  std::fclose(output_);
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), output};
}

Process::Ending Process::terminate() {
  kill(id_, SIGTERM);
  return finish();
}

bool install(const std::filesystem::path& folder) {
  const std::string build = shellWord(platform::programFolder());
  return Process("cmake --install " + build + " --prefix " + shellWord(folder)).finish().status ==
         0;
}

}  // namespace tests
