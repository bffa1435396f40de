/*
 * Keeps reminders in a map by id and mirrors that map to one JSON file. The constructor loads what
 * an earlier run left, and each later change of the map rewrites the whole file. Storage errors
 * end in the log, so the plan in memory goes on even when the disk refuses it.
 */
#include "platform/notifications.h"

#include <map>
#include <utility>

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
  NotificationFile(Files& files, const Clock& clock, bool isFolderReported)
      : files_(files), clock_(clock), hasToldOfFile_(isFolderReported) {
    files_.SetAsideIfNotAFile(kPlanFile);
    try {
      if (const std::optional<std::string> text = files_.Read(kPlanFile)) Load(*text);
    } catch (const StorageError& error) {
      log::Always(log::Level::Error, error.what());
    }
  }

  // Stores an absolute time, so that the reminder keeps its moment across restarts: scheduled at
  // 1,000,000 ms with a delay of 5,000, it is due at 1,005,000.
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
    // An unknown id changes nothing, so the file is not rewritten.
    if (pending_.erase(id) > 0) Store();
  }

  void ClearAll() override {
    pending_.clear();
    Store();
  }

 private:
  // Takes the plan whole or not at all: FaultOf checks every entry before the first is copied. If
  // an id occurs twice, the later entry wins. A damaged file is set aside, since the next Store
  // would replace it.
  void Load(std::string_view text) {
    const Json plan = ParseUntrustedJson(text);
    const std::string fault = FaultOf(plan);
    if (fault.empty()) {
      for (const Json& entry : plan) pending_[entry["id"].get<int>()] = entry;
      return;
    }
    std::string kept = "it is left where it is";
    try {
      kept = "it is kept as " + files_.SetAside(kPlanFile);
    } catch (const StorageError&) {
      // A folder that cannot be written is reported once, when it is opened.
    }
    log::Always(log::Level::Warning,
                fmt::format("{} is damaged: {}; {}, and the reminders it held are dropped.",
                            files_.PathOf(kPlanFile).string(), fault, kept));
  }

  /// What keeps the plan from being read, or nothing.
  static std::string FaultOf(const Json& plan) {
    if (plan.is_discarded()) return "it is not JSON";
    if (!plan.is_array()) return "it holds no list";
    for (std::size_t i = 0; i < plan.size(); ++i) {
      const Json& entry = plan[i];
      if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) {
        // Counted from one, so the first entry of the list is entry 1.
        return fmt::format("entry {} has no whole number \"id\"", i + 1);
      }
    }
    return {};
  }

  void Store() {
    Json plan = Json::array();
    for (const auto& [id, entry] : pending_) plan.push_back(entry);
    try {
      // Text that is not valid UTF-8 gets replacement characters; the strict handler would throw
      // an exception that the catch below does not take.
      files_.Replace(kPlanFile, plan.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const StorageError& error) {
      // With the log off, the reminders would be lost without a word.
      if (std::exchange(hasToldOfFile_, true)) return;
      log::Always(log::Level::Warning,
                  fmt::format("{} cannot be written, so the reminders are not saved and will not show. {}",
                              files_.PathOf(kPlanFile).string(), error.what()));
    }
  }

  Files& files_;
  const Clock& clock_;
  std::map<int, Json> pending_;
  bool hasToldOfFile_;  ///< Or the folder as a whole, once it is opened.
};

}  // namespace

std::unique_ptr<Notifications> OpenNotificationFile(Files& files, const Clock& clock, bool isFolderReported) {
  return std::make_unique<NotificationFile>(files, clock, isFolderReported);
}

}  // namespace edgewise::platform
