#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pending_answers.h"

namespace edgewise::platform {

enum class SystemKind { Desktop, Android, Ios };
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

struct DeviceFacts {
  std::string applicationId = "games.edgewise.duel";
  std::string applicationVersion = "1.0.0";
  std::string productName = "Edgewise";

  SystemKind system = SystemKind::Desktop;
  std::string operatingSystem = "Headless 1.0";
  std::string deviceName = "Test device";
  /// The same on every launch, and of no use to any other application.
  std::string uniqueId = "00000000000000000000000000000001";
  /// Its name in English, or "Unknown".
  std::string language = "English";
};

/// What the game can ask about the machine and itself. For time zones see system_clock.h.
class Device {
 public:
  using AdvertisingIdCallback = std::function<void(const std::string& id)>;

  virtual ~Device() = default;

  virtual const DeviceFacts& Facts() const = 0;
  virtual Reachability NetworkReachability() const = 0;

  /// Answers in a later Poll, or returns false at once where there is no such identifier.
  virtual bool RequestAdvertisingId(AdvertisingIdCallback done) = 0;

  /// Hands an address to the system's browser.
  virtual void OpenLink(const std::string& url) = 0;
  /// Shows the page where an application can be rated.
  virtual void OpenStorePage(const std::string& applicationId) { OpenLink("appstream://" + applicationId); }

  virtual void Poll() {}
};

/// A device whose facts a test can set.
class FixedDevice final : public Device {
 public:
  const DeviceFacts& Facts() const override { return facts; }
  Reachability NetworkReachability() const override { return reachability; }
  bool RequestAdvertisingId(AdvertisingIdCallback done) override;
  void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
  void Poll() override { answers_.Deliver(); }

  DeviceFacts facts;
  Reachability reachability = Reachability::NotReachable;
  std::optional<std::string> advertisingId;
  std::vector<std::string> openedLinks;

 private:
  PendingAnswers answers_;
};

/// Reads the facts of this machine; the language is the system's first preferred one.
std::unique_ptr<Device> OpenDesktopDevice();

/// The English name of a language from its ISO 639 code ("C" for the system's default) and, for Chinese,
/// the country or script that tells simplified from traditional characters; "Unknown" when it has none.
std::string LanguageName(std::string_view language, std::string_view country = "");

}  // namespace edgewise::platform
