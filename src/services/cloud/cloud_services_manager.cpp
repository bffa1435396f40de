/*
 * Checks that the cloud platform can be used and, if so, brings up what depends on it.
 * InitializeCloud asks for the status and hands over to the InitCloudServices routine, which stops
 * there when the status is bad; otherwise it raises onAvailable, starts the remote configuration
 * and connects the messaging. Messages and tokens then arrive through listeners that lead to the
 * virtual handlers.
 */
#include "services/cloud/cloud_services_manager.h"

#include "engine/scene/register.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/cloud/remote_config_manager.h"

namespace edgewise {
namespace {

using platform::CloudResult;
using platform::CloudStatus;

// The callback keeps a view and not a copy of the text, so `operation` must outlive the task; the
// callers here pass string literals.
platform::CloudCallback LogCompletionOf(std::string_view operation) {
  return [operation](const CloudResult& task) { CloudServicesManager::LogTaskCompletion(task, operation); };
}

}  // namespace

EDGEWISE_COMPONENT(CloudServicesManager)

void CloudServicesManager::InitializeCloud() {
  log::Info("KELDO - InitializeCloud");
  // The answer may come after this component is gone, so the callback holds a Ref and tests it
  // before use.
  Engine::Current().Platform().cloud->CheckDependencies([self = Ref(this)](CloudStatus status) {
    if (!self) return;
    // Stored before the routine starts, because IsAvailable reads it there.
    self->cloudDependencyStatus = status;
    self->StartRoutine(self->InitCloudServices());
  });
}

Routine CloudServicesManager::InitCloudServices() {
  co_await EndOfFrame();
  if (!IsAvailable()) {
    const bool isDisabled = cloudDependencyStatus == CloudStatus::UnavailableDisabled;
    log::Error("The cloud platform's dependencies could not be resolved: {}",
               isDisabled ? "UnavailableDisabled" : "UnavailableOther");
    co_return;
  }
  log::Info("KELDO - InitCloudServices");
  // Set ahead of the signal, so that a handler of onAvailable already finds it true.
  hasInitCloud = true;
  onAvailable();
  // The defaults go in before the fetch is started.
  RemoteConfigManager::Ins()->InitializeRemoteConfig();
  RemoteConfigManager::Ins()->FetchDataAsync();
  InitializeMessaging();
}

void CloudServicesManager::InitializeMessaging() {
  platform::CloudMessaging& messaging = Engine::Current().Platform().cloud->Messaging();
  const Ref self(this);
  messaging.SetListener(
      [self](const platform::CloudMessage& message) {
        if (self) self->OnMessageReceived(message);
      },
      [self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
      });
  messaging.Subscribe(topic, LogCompletionOf("SubscribeAsync"));
  log::Info("KELDO - Messaging is initialised");
  messaging.RequestPermission(LogCompletionOf("RequestPermissionAsync"));
}

void CloudServicesManager::OnMessageReceived(const platform::CloudMessage& message) {
  log::Info("Received a new message");
  if (message.notification) {
    log::Info("title: {}", message.notification->title);
    log::Info("body: {}", message.notification->body);
  }
  if (!message.from.empty()) log::Info("from: {}", message.from);
  if (!message.link.empty()) log::Info("link: {}", message.link);
  if (!message.data.empty()) log::Info("data:");
  for (const auto& [key, value] : message.data) log::Info("  {}: {}", key, value);
}

// The token addresses this device, so it stays out of the log.
void CloudServicesManager::OnTokenReceived(const std::string&) {
  log::Info("Received Registration Token: ");
}

// Canceled and Faulted both return false; the log tells them apart.
bool CloudServicesManager::LogTaskCompletion(const CloudResult& task, std::string_view operation) {
  switch (task.outcome) {
    case CloudResult::Outcome::Completed: log::Info("{} completed", operation); break;
    case CloudResult::Outcome::Canceled: log::Info("{} canceled.", operation); break;
    case CloudResult::Outcome::Faulted:
      log::Info("{} encounted an error.", operation);
      for (const auto& [text, code] : task.errors) {
        // Code "7" with text "timeout" gives "Error.7: timeout"; an empty code leaves the text
        // alone.
        log::Info("{}{}", code.empty() ? "" : fmt::format("Error.{}: ", code), text);
      }
  }
  return task.outcome == CloudResult::Outcome::Completed;
}

}  // namespace edgewise
