#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace edgewise::platform {

/// Small values by key, stored as soon as they are set. A key that is absent, or holds another type,
/// reads as the fallback. Nothing here throws: a value that cannot be stored is reported in the log and
/// holds for this run.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool Has(std::string_view key) const = 0;
  virtual void Remove(std::string_view key) = 0;

  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;

  /// A bool is the integer 0 or 1.
  bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }
  void SetBool(std::string_view key, bool value) { SetInt(key, value); }
};

/// With `isFolderReported`, a refused write goes unsaid: the whole folder's refusal was told as it was
/// opened.
std::unique_ptr<Preferences> OpenPreferences(const std::filesystem::path& folder,
                                             bool isFolderReported = false);

}  // namespace edgewise::platform
