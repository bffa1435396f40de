#pragma once

#include "core/singletons/singleton_mono.h"
#include "engine/base/date_time.h"

namespace edgewise {

/// Knows whether the internet can be reached, by requesting a web page every five minutes.
class InternetConntectionWatcher final : public SingletonMono<InternetConntectionWatcher> {
 public:
  using Callback = std::function<void(bool hasInternet)>;

  /// False while a check runs.
  bool HasInternet() const { return m_HasInternet; }
  bool HasCheckNetworkDone() const { return m_HasCheckNetworkDone; }

  /// Answers when the page has, or at once when there is no network.
  void CheckInternetImmediately(Callback cb = {});
  /// Answers at once, and takes any network for the internet.
  void CheckInternetImmediatelyNoPing(const Callback& cb = {});

 private:
  void OnCreate() override;
  void CheckWhenDue();
  /// False when the device is on no network.
  bool BeginCheck();
  void EndCheck(bool hasInternet, const Callback& cb);

  bool m_HasInternet = false;
  bool m_HasCheckNetworkDone = false;
  DateTime m_dtLastTimeCheckWifi;

  EDGEWISE_FIELDS(InternetConntectionWatcher, (SingletonMono<InternetConntectionWatcher>))
};

}  // namespace edgewise
