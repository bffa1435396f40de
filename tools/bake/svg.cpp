/*
 * Converts an SVG to PNG by running rsvg-convert with its output and its error messages sent to
 * two temporary files. The parent waits for the child to end before it reads them; as they are
 * files and not pipes, the child cannot stall on a full pipe meanwhile.
 */
#include "bake/svg.h"

#include <cstdio>
#include <memory>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace edgewise::bake {
namespace {

// The interface's canvas is 720 units wide; the sharpest screen that we draw for has 1080 pixels.
constexpr const char* kPixelsPerUnit = "1.5";

/// A nameless file that collects what a child process prints.
class Capture {
 public:
  Capture() {
    // The member initialiser has already tried to create the file by the time this body runs.
    if (!file_) throw BakeError("cannot create a temporary file");
  }

  int Descriptor() const { return fileno(file_.get()); }

  std::string Bytes() const {
    std::string bytes;
    char block[16384];
    // The child writes through a duplicate of this descriptor and so moves the shared position,
    // which is at the end by now.
    std::rewind(file_.get());
    while (const size_t count = std::fread(block, 1, sizeof block, file_.get())) bytes.append(block, count);
    return bytes;
  }

 private:
  struct Close {
    // Closing also deletes the file, as tmpfile promises.
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Close> file_{std::tmpfile()};
};

}  // namespace

std::string BakeSvg(Job& job) {
  const std::string file = std::filesystem::absolute(job.File());
  const char* arguments[] = {"rsvg-convert", "--zoom", kPixelsPerUnit, file.c_str(), nullptr};
  const Capture picture, complaints;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These take effect in the child only; the parent's own output stays where it was.
  posix_spawn_file_actions_adddup2(&actions, picture.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, complaints.Descriptor(), STDERR_FILENO);
  pid_t child;
  const int failure =
      posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure) throw BakeError(file + ": cannot run rsvg-convert (package librsvg2-bin)");

  int status = 0;
  // A nonzero status covers both a failing exit code and death by a signal.
  if (waitpid(child, &status, 0) != child || status != 0) {
    std::string reason = complaints.Bytes();
    // If nothing but line ends is found, npos + 1 wraps to 0 and the whole text is erased.
    reason.erase(reason.find_last_not_of('\n') + 1);
    throw BakeError(fmt::format("{}: expected a valid SVG ({})", file, reason));
  }
  return picture.Bytes();
}

}  // namespace edgewise::bake
