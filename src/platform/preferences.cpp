/*
 * Keeps typed preferences as short tagged strings in a mirrored table, with the changes that could
 * not be committed laid over it. Setters tag a value and pass it to Set, which commits at once;
 * getters look in the unsaved changes first, so that a refused value still reads back during this
 * run.
 */
#include "platform/preferences.h"

#include <charconv>

#include "platform/log.h"
#include "platform/mirrored_table.h"

namespace edgewise::platform {
namespace {

// A stored value is its type's letter followed by its text.
constexpr char kString = 's';
constexpr char kInt = 'i';
constexpr char kFloat = 'f';

class StoredPreferences final : public Preferences {
 public:
  StoredPreferences(const std::filesystem::path& folder, bool isFolderReported)
      : table_(*OpenFiles(folder), "preferences", "every preference starts again from its default"),
        isFolderReported_(isFolderReported) {}

  // Empty means absent, which is how Remove works. A stored empty string is still present, since
  // it is kept as "s".
  bool Has(std::string_view key) const override { return !Get(key).empty(); }
  void Remove(std::string_view key) override { Set(key, ""); }

  std::string GetString(std::string_view key, std::string_view fallback) const override {
    const std::string_view stored = Get(key);
    return std::string(stored.starts_with(kString) ? stored.substr(1) : fallback);
  }
  int GetInt(std::string_view key, int fallback) const override { return GetNumber(key, kInt, fallback); }
  float GetFloat(std::string_view key, float fallback) const override {
    return GetNumber(key, kFloat, fallback);
  }

  void SetString(std::string_view key, std::string_view value) override {
    Set(key, fmt::format("{}{}", kString, value));
  }
  void SetInt(std::string_view key, int value) override { Set(key, fmt::format("{}{}", kInt, value)); }
  void SetFloat(std::string_view key, float value) override { Set(key, fmt::format("{}{}", kFloat, value)); }

 private:
  // The view may point into unsaved_, which Set changes, so use it before the next Set.
  std::string_view Get(std::string_view key) const {
    const auto found = unsaved_.find(std::string(key));
    return found == unsaved_.end() ? table_.Get(key) : found->second;
  }

  template <class Number>
  Number GetNumber(std::string_view key, char type, Number number) const {
    const std::string_view stored = Get(key);
    // from_chars leaves the number alone when it cannot parse, so the fallback stands. "i42" read
    // as an int gives 42; read as a float it has the wrong letter and gives the fallback.
    if (stored.starts_with(type)) std::from_chars(stored.data() + 1, stored.data() + stored.size(), number);
    return number;
  }

  // Commits all unsaved changes together, so a later Set that succeeds also stores the ones
  // refused before. If unsaved_ is not empty beforehand, the last commit failed, so a run of
  // failures is logged once.
  void Set(std::string_view key, std::string stored) {
    if (Get(key) == stored) return;
    const bool wasFailing = !unsaved_.empty();
    unsaved_[std::string(key)] = std::move(stored);
    try {
      table_.Commit(unsaved_);
      unsaved_.clear();
    } catch (const StorageError& error) {
      if (!wasFailing && !isFolderReported_) log::Always(log::Level::Error, error.what());
    }
  }

  MirroredTable table_;
  MirroredTable::Changes unsaved_;
  bool isFolderReported_;
};

}  // namespace

std::unique_ptr<Preferences> OpenPreferences(const std::filesystem::path& folder, bool isFolderReported) {
  return std::make_unique<StoredPreferences>(folder, isFolderReported);
}

}  // namespace edgewise::platform
