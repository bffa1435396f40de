#include "core/boot/loading_step.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/time.h"
#include "engine/scene/register.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/tracking_manager.h"

namespace edgewise {
namespace {

/// Stops the game clock and the sound while an advertisement is open, and reports it to the analytics.
/// An engine local, since the loading step ends with the boot scene.
class AdHooks final : public Tracked {
 public:
  AdHooks() {
    using enum platform::AdEvent;
    for (const auto opened : {InterstitialOpened, RewardedOpened}) {
      AdEvents::On(opened).Add(this, [this] { SetFrozen(true); });
    }
    for (const auto closed : {InterstitialClosed, RewardedClosed}) {
      AdEvents::On(closed).Add(this, [this] { SetFrozen(false); });
    }
    AdEvents::On(InterstitialClosed).Add(this, [] { TrackingManager::Ins()->sendTrackingAdsInter(); });
    AdEvents::On(RewardedClosed).Add(this, [] { TrackingManager::Ins()->sendTrackingAdsRewardedShown(); });
    AdEvents::On(RewardedPaid).Add(this, [] { TrackingManager::Ins()->sendTrackingAdsRewarded(); });
    // The game does not wait for an interstitial, and may restart its clock behind one.
    Engine::Current().On(Phase::Destroy).Add(this, [this] {
      if (isFrozen_) Time::SetScale(0);
    });
  }

 private:
  void SetFrozen(bool isFrozen) {
    isFrozen_ = isFrozen;
    AudioMixer::Current().SetPaused(isFrozen);
    Time::SetScale(isFrozen ? 0 : 1);
  }

  bool isFrozen_ = false;
};

}  // namespace

/// The loading step that prepares the game for advertisements.
class InitAds final : public LoadingStep {
 public:
  void DoLoad(Action onDone) override {
    AdsManager::Ins()->InitAds();
    Engine::Local<AdHooks>();
    onDone();
  }

  EDGEWISE_FIELDS(InitAds, (LoadingStep))
};

EDGEWISE_COMPONENT(InitAds)

}  // namespace edgewise
