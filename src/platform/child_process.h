#pragma once

#include <string>
#include <vector>

namespace edgewise::platform {

/// Another run of this program, with its own arguments, that reads `input` on its standard input and whose
/// standard output is thrown away. Ended if it still runs when this is destroyed.
class ChildProcess {
 public:
  /// Throws a one-sentence std::runtime_error when it cannot be started.
  ChildProcess(const std::vector<std::string>& arguments, const std::string& input);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Waits at most so long for it to end; returns whether it has.
  bool WaitFor(double seconds);

 private:
  int id_ = -1;
  bool hasEnded_ = false;
};

}  // namespace edgewise::platform
