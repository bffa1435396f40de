/*
 * Keeps a flag that tells whether the internet can be reached, renewed at creation and then by a
 * test at the end of each frame. BeginCheck notes the time and lowers the flag, and EndCheck
 * publishes the answer, either at once or when the probe returns.
 */
#include "services/cloud/internet_connection_watcher.h"

#include "engine/scene/register.h"
#include "platform/device.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "services/service_setting.h"

namespace edgewise {
namespace {

constexpr TimeSpan kCheckInterval = TimeSpan::FromSeconds(300);

}  // namespace

EDGEWISE_COMPONENT(InternetConntectionWatcher)

void InternetConntectionWatcher::OnCreate() {
  SingletonMono::OnCreate();
  Engine::Current().On(Phase::EndOfFrame).Add(this, &InternetConntectionWatcher::CheckWhenDue);
  CheckInternetImmediately();
}

void InternetConntectionWatcher::CheckWhenDue() {
  const DateTime now = DateTime::UtcNow();
  // Without this, a clock set back by a day would hold up the next check for about a day.
  const bool wasClockSetBack = now < m_dtLastTimeCheckWifi;
  if (wasClockSetBack || now - m_dtLastTimeCheckWifi > kCheckInterval) CheckInternetImmediately();
}

void InternetConntectionWatcher::CheckInternetImmediately(Callback cb) {
  if (!BeginCheck()) return EndCheck(false, cb);
  Engine::Current().Platform().network->Probe(
      ServiceSetting::Ins().probeUri, [self = Ref(this), cb = std::move(cb)](const std::string& error) {
        // An empty error text means that the page answered. If the watcher is gone by then, `cb`
        // is not called.
        if (self) self->EndCheck(error.empty(), cb);
      });
}

void InternetConntectionWatcher::CheckInternetImmediatelyNoPing(const Callback& cb) {
  EndCheck(BeginCheck(), cb);
}

bool InternetConntectionWatcher::BeginCheck() {
  // Noted at the start, so that CheckWhenDue does not send another probe every frame while one is
  // pending.
  m_dtLastTimeCheckWifi = DateTime::UtcNow();
  m_HasInternet = false;
  return Engine::Current().Platform().device->NetworkReachability() != platform::Reachability::NotReachable;
}

void InternetConntectionWatcher::EndCheck(bool hasInternet, const Callback& cb) {
  m_HasInternet = hasInternet;
  m_HasCheckNetworkDone = true;
  if (cb) cb(hasInternet);
}

}  // namespace edgewise
