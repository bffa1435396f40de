/*
 * Answers the game's questions about the machine through SDL and the system. The desktop device
 * reads its facts once, when it is made, but looks at the network links anew at each question. The
 * fixed device queues its advertising answer, so that the callback runs from Poll and not inside
 * the request.
 */
#include "platform/device.h"

#include <fstream>
#include <utility>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "platform/crypto.h"
#include "platform/log.h"

namespace edgewise::platform {
namespace {

constexpr std::size_t kUniqueIdDigits = 32;
std::string SystemLanguage() {
  // SDL returns one block that the caller must free. A list without entries starts with a null
  // language, which also leads to the default.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (!locale || !locale->language) return LanguageName("C");
  return LanguageName(locale->language, locale->country ? locale->country : "");
}

DeviceFacts ReadFacts() {
  utsname system{};
  uname(&system);
  std::string machineId = system.nodename;
  // A missing or empty file leaves the string untouched, so the host name stands in for the id.
  std::ifstream("/etc/machine-id") >> machineId;

  DeviceFacts facts;
  facts.operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
  facts.deviceName = system.nodename;
  // Half of the digest's 64 digits. Changing the application id, the order of the two parts or the
  // length would give every machine a new id.
  facts.uniqueId = ToHex(Sha256(facts.applicationId + machineId)).substr(0, kUniqueIdDigits);
  facts.language = SystemLanguage();
  return facts;
}

bool LeadsOutside(const ifaddrs& link) {
  // An interface can be listed without an address.
  const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
  return (family == AF_INET || family == AF_INET6) && (link.ifa_flags & IFF_RUNNING) &&
         !(link.ifa_flags & IFF_LOOPBACK);
}

class DesktopDevice final : public Device {
 public:
  const DeviceFacts& Facts() const override { return facts_; }

  // Tells only whether a running link other than loopback has an IP address; nothing is sent to
  // find out whether the internet answers.
  Reachability NetworkReachability() const override {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return Reachability::NotReachable;
    bool isLinked = false;
    for (const ifaddrs* link = links; link; link = link->ifa_next) isLinked |= LeadsOutside(*link);
    freeifaddrs(links);
    return isLinked ? Reachability::LocalNetwork : Reachability::NotReachable;
  }

  bool RequestAdvertisingId(AdvertisingIdCallback) override { return false; }

  void OpenLink(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) log::Warning("Cannot open {}: {}", url, SDL_GetError());
  }

 private:
  DeviceFacts facts_ = ReadFacts();
};

}  // namespace

bool FixedDevice::RequestAdvertisingId(AdvertisingIdCallback done) {
  // The id is copied now, so changing advertisingId before the Poll does not change this answer.
  // Without an id the callback is dropped uncalled.
  if (advertisingId) answers_.Add([done = std::move(done), id = *advertisingId] { done(id); });
  return advertisingId.has_value();
}

std::unique_ptr<Device> OpenDesktopDevice() {
  return std::make_unique<DesktopDevice>();
}

}  // namespace edgewise::platform
