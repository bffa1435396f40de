/*
 * Stores each record encrypted in two versions, latest and previous, in a mirrored table. Load
 * returns the first version that opens and is accepted, and moves damaged ones out of the table
 * into files. Save shifts the last good version to previous and commits all its records at once.
 * Both share versions_, which remembers per record what is good and what still has to be set
 * aside.
 */
#include "platform/save_store.h"

#include <algorithm>
#include <cctype>

#include "platform/crypto.h"
#include "platform/log.h"
#include "platform/mirrored_table.h"

namespace edgewise::platform {
namespace {

constexpr std::size_t kSaltSize = 16;

/// Seals records behind their salt, so that each can be opened on its own, and derives each key once.
class KeyRing {
 public:
  // The result is the 16 bytes of salt followed by the cipher's output. The record's id goes to
  // the cipher too, and Open must be given the same one.
  std::string Seal(const SaveRecord& record, std::string_view password) {
    if (salt_.empty()) salt_ = RandomBytes(kSaltSize);
    return salt_ + CipherFor(password, salt_).Seal(record.bytes, record.id);
  }

  std::optional<std::string> Open(std::string_view id, std::string_view sealed, std::string_view password) {
    // Without this test, substr below would throw on text shorter than the salt.
    if (sealed.size() < kSaltSize) return std::nullopt;
    const std::string salt(sealed.substr(0, kSaltSize));
    auto bytes = CipherFor(password, salt).Open(sealed.substr(kSaltSize), id);
    // Adopting the salt of the first record that opens lets later saves reuse the key already
    // derived for it.
    if (bytes && salt_.empty()) salt_ = salt;
    return bytes;
  }

 private:
  // Builds a cipher only for a new pair of salt and password. The salt has a fixed length, so
  // joining the two is unambiguous, and map nodes do not move, so the reference stays valid.
  const Cipher& CipherFor(std::string_view password, const std::string& salt) {
    return ciphers_.try_emplace(salt + std::string(password), password, salt).first->second;
  }

  std::string salt_;
  std::map<std::string, Cipher> ciphers_;
};

std::string LatestKey(std::string_view id) {
  return fmt::format("latest/{}", id);
}

std::string PreviousKey(std::string_view id) {
  return fmt::format("previous/{}", id);
}

class EncryptedSaveStore final : public SaveStore {
 public:
  explicit EncryptedSaveStore(const std::filesystem::path& folder)
      : files_(OpenFiles(folder)), table_(*files_, "saves", "play starts again from the beginning") {}

  std::optional<std::string> Load(std::string_view id, std::string_view password,
                                  const Accept& accept) override {
    Versions& versions = versions_[std::string(id)] = {};
    for (const std::string& key : {LatestKey(id), PreviousKey(id)}) {
      const std::string sealed(table_.Get(key));
      if (sealed.empty()) continue;
      if (auto bytes = keys_.Open(id, sealed, password); bytes && (!accept || accept(*bytes))) {
        // Kept in sealed form, so that Save and Repair can write it back without the password.
        versions.lastGood = sealed;
        Repair(id, versions);
        return bytes;
      }
      versions.damaged.push_back(sealed);
    }
    Repair(id, versions);
    return std::nullopt;
  }

  void Save(const std::vector<SaveRecord>& records, std::string_view password) override {
    MirroredTable::Changes changes;
    for (const SaveRecord& record : records) {
      // A record not loaded yet is loaded first; otherwise its good version would be unknown and
      // damaged ones would be overwritten.
      if (!versions_.contains(record.id)) Load(record.id, password, {});
      Versions& versions = versions_[record.id];
      SetAsideDamaged(record.id, versions);
      // With B as latest and A as previous, saving C leaves C and B. On a first save this is
      // empty, which Load skips.
      changes[PreviousKey(record.id)] = versions.lastGood;
      changes[LatestKey(record.id)] = keys_.Seal(record, password);
    }
    table_.Commit(changes);
    // Reached only when the commit succeeded, so a refused save leaves the last good version as it
    // was.
    for (const SaveRecord& record : records) versions_[record.id].lastGood = changes[LatestKey(record.id)];
  }

 private:
  /// What is known of one record's sealed versions.
  struct Versions {
    std::string lastGood;
    std::vector<std::string> damaged;  ///< Not yet set aside, so not to be overwritten.
  };

  void Repair(std::string_view id, Versions& versions) {
    if (versions.damaged.empty()) return;
    log::Always(log::Level::Warning,
                fmt::format("The saved record \"{}\" is damaged and is set aside; {}.", id,
                            versions.lastGood.empty() ? "there is no good copy of it"
                                                      : "the last good copy takes its place"));
    try {
      // The damaged bytes go to files before the commit overwrites their places in the table. If
      // either step fails, Load still returns what it found.
      SetAsideDamaged(id, versions);
      table_.Commit({{LatestKey(id), versions.lastGood}, {PreviousKey(id), ""}});
    } catch (const StorageError& error) {
      log::Always(log::Level::Error, error.what());
    }
  }

  // An entry is popped after it has been set aside, so one that throws stays on the list for the
  // next Save to try. The id "slot/1" becomes "slot_1.record".
  void SetAsideDamaged(std::string_view id, Versions& versions) {
    for (; !versions.damaged.empty(); versions.damaged.pop_back()) {
      std::string name(id);
      std::ranges::replace_if(
          name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
      name += ".record";
      files_->Replace(name, versions.damaged.back());
      files_->SetAside(name);
    }
  }

  // Declared before table_, whose construction uses it.
  std::unique_ptr<Files> files_;
  MirroredTable table_;
  KeyRing keys_;
  std::map<std::string, Versions> versions_;
};

}  // namespace

std::unique_ptr<SaveStore> OpenSaveStore(const std::filesystem::path& folder) {
  return std::make_unique<EncryptedSaveStore>(folder);
}

}  // namespace edgewise::platform
