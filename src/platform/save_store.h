#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage_error.h"

namespace edgewise::platform {

struct SaveRecord {
  std::string id;
  std::string bytes;
};

/// The player's records, each under an identifier, encrypted and authenticated with a password.
class SaveStore {
 public:
  /// Says whether the caller can make sense of a record's bytes.
  using Accept = std::function<bool(std::string_view)>;

  virtual ~SaveStore() = default;

  /// Empty when nothing usable is stored. A record that fails authentication or `accept` is set aside,
  /// with a line in the log, and the version saved before it takes its place.
  virtual std::optional<std::string> Load(std::string_view id, std::string_view password,
                                          const Accept& accept = {}) = 0;

  /// Stores all the records or, with a StorageError, none. Once it returns they survive the death of the
  /// process. Quick enough to call inside a frame.
  virtual void Save(const std::vector<SaveRecord>& records, std::string_view password) = 0;
};

/// Opens even when the folder is damaged or cannot be written.
std::unique_ptr<SaveStore> OpenSaveStore(const std::filesystem::path& folder);

}  // namespace edgewise::platform
