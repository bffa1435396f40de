#pragma once

#include <csignal>
#include <cstdio>
#include <sstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/crypto.h"
#include "platform/save_store.h"
#include "support/temp_folder.h"

namespace edgewise::test {

using nlohmann::json;

inline constexpr std::string_view kSavePassword = "secret";

/// The real playtest program, running on a data folder for as long as this object lives.
class Playtest {
 public:
  struct Outcome {
    /// -1 when a signal ended it.
    int status = -1;
    /// The lines of standard output.
    std::vector<json> answers;
    std::string log;
  };

  /// The options are split at spaces.
  Playtest(const std::filesystem::path& folder, const std::string& options) {
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest",
                                   "--data-dir", folder, "--set",
                                   "GlobalSetting.savePassword=" + json(kSavePassword).dump()};
    std::istringstream rest(options);
    for (std::string word; rest >> word;) words.push_back(word);
    Spawn(words);
  }
  Playtest(const Playtest&) = delete;
  ~Playtest() {
    if (process_ > 0) Kill();
    std::fclose(channel_);
    close(output_);
  }

  void Send(const std::string& lines) { send(fileno(channel_), lines.data(), lines.size(), MSG_NOSIGNAL); }

  /// Waits for the next line of the log. False once the program has ended.
  bool AwaitLogLine() {
    for (int letter; (letter = std::fgetc(channel_)) != EOF;) {
      log_ += static_cast<char>(letter);
      if (letter == '\n') return true;
    }
    return false;
  }

  Outcome Kill() {
    kill(process_, SIGKILL);
    return Finish();
  }

  /// Ends its input and waits for it.
  Outcome Finish() {
    shutdown(fileno(channel_), SHUT_WR);
    while (AwaitLogLine()) continue;
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    Outcome outcome{.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1, .log = log_};
    std::ifstream output("/proc/self/fd/" + std::to_string(output_));
    for (std::string line; std::getline(output, line);) outcome.answers.push_back(json::parse(line));
    return outcome;
  }

 private:
  void Spawn(std::vector<std::string>& words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (process_ = fork()) < 0)
      throw std::runtime_error("cannot start " + words[0]);
    if (process_ == 0) {
      dup2(ends[1], STDIN_FILENO);
      dup2(output_, STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      // So that file permissions hold for root too.
      prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
      execv(arguments[0], arguments.data());
      _exit(127);
    }
    close(ends[1]);
    channel_ = fdopen(ends[0], "r");
  }

  pid_t process_ = 0;
  /// Leads to its standard input and from its standard error.
  std::FILE* channel_ = nullptr;
  int output_ = memfd_create("output", MFD_CLOEXEC);
  std::string log_;
};

/// A whole run.
inline Playtest::Outcome Play(const TempFolder& folder, const std::string& options,
                              const std::string& commands = "") {
  Playtest game(folder.Path(), options);
  game.Send(commands);
  return game.Finish();
}

inline void CopyFolder(const TempFolder& from, const TempFolder& to) {
  std::filesystem::copy(from.Path(), to.Path(), std::filesystem::copy_options::recursive);
}

/// An empty object when there is none. Reads a copy, since opening a store also mends it.
inline json StoredRecord(const TempFolder& folder, std::string_view name) {
  const TempFolder copy;
  CopyFolder(folder, copy);
  const auto store = platform::OpenSaveStore(copy.Path());
  return json::parse(store->Load(platform::Base64Encode(name), kSavePassword).value_or("{}"));
}

}  // namespace edgewise::test
