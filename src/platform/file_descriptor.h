#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace edgewise::platform {

/// An open file that closes with this object and is not handed down to child processes.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (IsOpen()) close(number_);
  }

  /// When false, errno says why.
  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

}  // namespace edgewise::platform
