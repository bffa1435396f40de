#pragma once

#include <csignal>
#include <cstdio>
#include <sstream>
#include <thread>

#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/crypto.h"
#include "platform/save_store.h"
#include "support/temp_folder.h"

namespace edgewise::test {

using Json = nlohmann::json;
using Options = std::vector<std::string>;

inline std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// The real test driver, or the game, in a process of its own. File permissions bind it even when the tests
/// run as root.
class Playtest {
 public:
  Playtest(const std::filesystem::path& dataDir, Options options, std::string_view commands = "",
           std::string_view name = "playtest") {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    options.insert(options.begin(), {program, "--data-dir", dataDir});
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);
    streams_.Write("in", commands);

    std::fflush(nullptr);  // or the child would write out what this process has buffered
    if ((process_ = fork()) != 0) return;
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    const auto redirect = [&](const char* name, const char* mode, FILE* stream) {
      return freopen((streams_.Path() / name).c_str(), mode, stream) != nullptr;
    };
    if (redirect("in", "r", stdin) && redirect("out", "w", stdout) && redirect("err", "w", stderr)) {
      execv(program.c_str(), arguments.data());
    }
    _exit(EXIT_FAILURE);
  }
  Playtest(const Playtest&) = delete;
  ~Playtest() { Kill(); }

  /// Waits for the end. A signal counts as its negative number.
  int Status() {
    if (process_ > 0) waitpid(std::exchange(process_, 0), &status_, 0);
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_);
  }
  /// True once it has ended, waiting at most `longest` for that.
  bool Ends(std::chrono::milliseconds longest) {
    for (const auto until = std::chrono::steady_clock::now() + longest; process_ > 0;) {
      if (waitpid(process_, &status_, WNOHANG) == process_) process_ = 0;
      if (process_ > 0 && std::chrono::steady_clock::now() > until) return false;
      if (process_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  int Kill() {
    if (process_ > 0) kill(process_, SIGKILL);
    return Status();
  }

  /// So far.
  std::string Errors() const { return ReadWhole(streams_.Path() / "err"); }
  /// Waits for the end, and parses each line of standard output.
  std::vector<Json> Answers() {
    Status();
    std::vector<Json> answers;
    std::istringstream lines(ReadWhole(streams_.Path() / "out"));
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
  }
  Json Summary() { return Answers().at(0); }

 private:
  TempFolder streams_;
  pid_t process_ = 0;
  int status_ = 0;
};

inline std::string SavePassword() {
  return Json::parse(ReadWhole("content/settings/GlobalSetting.json"), nullptr, true, true)["savePassword"];
}

/// Reads from a copy, so that the game is the first to meet whatever state the folder is in.
inline Json StoredRecord(const std::filesystem::path& dataDir, std::string_view name) {
  const TempFolder copy;
  std::filesystem::copy(dataDir, copy.Path());
  return Json::parse(platform::OpenSaveStore(copy.Path())
                         ->Load(platform::Base64Encode(name), SavePassword())
                         .value_or("{}"));
}

}  // namespace edgewise::test
