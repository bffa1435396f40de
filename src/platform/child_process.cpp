/*
 * Starts this same program again with its standard input on a pipe, then writes the whole input
 * and closes the pipe, all within the constructor. WaitFor polls for the end, and hasEnded_ tells
 * the destructor whether there is still a process to kill.
 */
#include "platform/child_process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace edgewise::platform {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(1);

void WriteAll(int descriptor, const std::string& text) {
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
    if (count <= 0) return;  // It stopped reading; it has what it needs, or it failed on its own.
    written += count;
  }
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& input) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("Cannot start another run of the game.");
  const auto [reading, writing] = pipeEnds;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, reading, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int error = posix_spawn(&id_, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // If this end stayed open here, writing to a child that has ended could block on a full pipe
  // instead of failing.
  close(reading);
  if (error != 0) {
    close(writing);
    throw std::runtime_error(fmt::format("Cannot start another run of the game ({}).", error));
  }
  // Writing to a child that has ended raises SIGPIPE, which by default would end the game. While
  // it is ignored, write returns an error and WriteAll stops. The setting is process-wide, so it
  // is put back.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  WriteAll(writing, input);
  std::signal(SIGPIPE, previous);
  // The child sees the end of its input only once this end is closed.
  close(writing);
}

ChildProcess::~ChildProcess() {
  // An ended child has been reaped, and its id may by now belong to another process.
  if (hasEnded_) return;
  kill(id_, SIGKILL);
  // Reaped without waiting for it to let go of its memory; the system takes it up when this one ends.
  waitpid(id_, nullptr, WNOHANG);
}

bool ChildProcess::WaitFor(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!hasEnded_) {
    hasEnded_ = waitpid(id_, nullptr, WNOHANG) == id_;
    // Checked after waitpid, so that a wait of 0 seconds still asks once.
    if (hasEnded_ || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPollInterval);
  }
  return hasEnded_;
}

}  // namespace edgewise::platform
