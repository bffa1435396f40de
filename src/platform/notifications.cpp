#include "platform/notifications.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/untrusted_json.h"

namespace edgewise::platform {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kPlanFile = "notifications.json";

class NotificationFile final : public Notifications {
 public:
  NotificationFile(Files& files, const Clock& clock) : files_(files), clock_(clock) {
    try {
      const Json plan = ParseUntrustedJson(files_.Read(kPlanFile).value_or("[]"));
      for (const Json& entry : plan.get_ref<const Json::array_t&>()) pending_[entry.at("id")] = entry;
    } catch (const std::exception& error) {
      log::Warning("The plan in {} is ignored: {}", kPlanFile, error.what());
    }
  }

  void Schedule(const LocalNotification& notification) override {
    pending_[notification.id] = {
        {"id", notification.id},
        {"due", UnixMilliseconds(clock_.UtcTicks()) + notification.delayMs},
        {"delayMs", notification.delayMs},
        {"repeatMs", notification.repeatMs},
        {"title", notification.title},
        {"text", notification.text},
        {"accentColor", notification.accentColor},
        {"sound", notification.sound},
        {"vibrate", notification.vibrate},
        {"lights", notification.lights},
        {"channel", notification.channel},
    };
    Store();
  }

  void Cancel(int id) override {
    if (pending_.erase(id) > 0) Store();
  }

  void ClearAll() override {
    pending_.clear();
    Store();
  }

 private:
  void Store() {
    Json plan = Json::array();
    for (const auto& [id, entry] : pending_) plan.push_back(entry);
    try {
      files_.Replace(kPlanFile, plan.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const StorageError& error) {
      log::Warning("{}", error.what());
    }
  }

  Files& files_;
  const Clock& clock_;
  std::map<int, Json> pending_;
};

}  // namespace

std::unique_ptr<Notifications> OpenNotificationFile(Files& files, const Clock& clock) {
  return std::make_unique<NotificationFile>(files, clock);
}

}  // namespace edgewise::platform
