/*
 * Runs a Node script as a child process and talks to it through a socket pair that serves as its
 * stdin and stdout, one JSON text per line. The constructor waits for the "listening" report, and
 * `Command` for a "done". Reports pile up in `reports_` and are not dropped, so waiting means
 * counting them from the start.
 */
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace edgewise::test {

/// Calls `step` until `isDone`, leaving other processes time to answer. False if that never happens.
inline bool WaitUntil(
    const std::function<bool()>& isDone, const std::function<void()>& step = [] {}) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// A script of tests/peers/ that listens on loopback for as long as this object lives.
class Peer {
 public:
  explicit Peer(const std::string& script, const nlohmann::json& options = {}) {
    Spawn("tests/peers/" + script, options.dump());
    AwaitReports("listening", 1);
    port_ = Reports("listening")[0]["port"];
  }
  Peer(const Peer&) = delete;
  ~Peer() {
    kill(process_, SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    waitpid(process_, nullptr, 0);
    close(channel_);
  }

  int Port() const { return port_; }

  /// Returns once the peer has carried the command out.
  void Command(const nlohmann::json& command) {
    const std::string line = command.dump() + '\n';
    // Without MSG_NOSIGNAL, writing to a peer that has died would end the test process with
    // SIGPIPE.
    send(channel_, line.data(), line.size(), MSG_NOSIGNAL);
    // The third command waits until three "done" reports have come in all.
    AwaitReports("done", ++commands_);
  }

  /// All that the peer has reported so far with this "type", oldest first.
  std::vector<nlohmann::json> Reports(const std::string& type) {
    ReadReports();
    std::vector<nlohmann::json> matching;
    for (const nlohmann::json& report : reports_) {
      if (report["type"] == type) matching.push_back(report);
    }
    return matching;
  }

 private:
  void Spawn(const std::string& path, const std::string& argument) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (process_ = fork()) < 0) {
      throw std::runtime_error("cannot start " + path);
    }
    if (process_ == 0) {
      dup2(ends[1], STDIN_FILENO);
      dup2(ends[1], STDOUT_FILENO);
      execlp("node", "node", path.c_str(), argument.c_str(), nullptr);
      // Reached only if node could not be started; `_exit` skips the exit handlers copied from the
      // parent.
      _exit(127);
    }
    // While the parent kept this end open, `recv` would never return 0 when the child dies.
    close(ends[1]);
    channel_ = ends[0];
  }

  void ReadReports() {
    char block[4096];
    ssize_t count = 0;
    while ((count = recv(channel_, block, sizeof block, MSG_DONTWAIT)) > 0) unread_.append(block, count);
    // 0 is the end of the stream; -1 mostly means nothing more for now.
    hasEnded_ = count == 0;
    // A block may end within a line, whose beginning then waits in `unread_` for the rest.
    for (std::size_t end; (end = unread_.find('\n')) != unread_.npos; unread_.erase(0, end + 1)) {
      reports_.push_back(nlohmann::json::parse(unread_.substr(0, end)));
    }
  }

  void AwaitReports(const std::string& type, std::size_t count) {
    if (!WaitUntil([&] { return Reports(type).size() >= count || hasEnded_; }) || hasEnded_) {
      throw std::runtime_error("the peer does not answer; was `npm ci --prefix tests/peers` run?");
    }
  }

  pid_t process_ = 0;
  int channel_ = -1;
  int port_ = 0;
  bool hasEnded_ = false;
  std::size_t commands_ = 0;
  std::string unread_;
  std::vector<nlohmann::json> reports_;
};

}  // namespace edgewise::test
