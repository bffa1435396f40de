/*
 * Sends the game's events to three analytics services: game, social and cloud. Most public methods
 * build a name and parameters and pass them to the helpers above them, which know the form each
 * service expects. The services start separately: InitTracking starts the game and social ones,
 * and the cloud one follows when CloudServicesManager reports that it is available. Events that
 * must not be lost before then can wait in scheduledTracking, which OnPhysicsStep empties in
 * order. Reports on advertisements read the CurrentAd labels of the manager, so these must be set
 * beforehand.
 */
#include "services/analytics/tracking_manager.h"

#include "core/records/basic_user_data.h"
#include "engine/scene/register.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/cloud/cloud_services_manager.h"

namespace edgewise {
namespace {

using Kind = platform::AnalyticsEvent::Kind;
using Parameters = CloudServicesManager::Parameters;

constexpr const char* kCharacter = "main";
constexpr int kSessionTimeoutSeconds = 30 * 60;

CloudServicesManager& Cloud() {
  return *CloudServicesManager::Ins();
}

platform::AnalyticsSink& Social() {
  return *Engine::Current().Platform().socialAnalytics;
}

// Drops the event when the social service has not started. sendTrackingSocialCustom is the way to
// have one wait instead.
void LogSocial(std::string name, Parameters parameters = {}, Kind kind = Kind::Custom) {
  if (Social().IsStarted()) Social().Log({std::move(name), std::move(parameters), kind});
}

// Has no check like that of LogSocial, so InitTracking starts this service before it sends its
// first event.
void LogGame(Kind kind, std::string name, Parameters parameters = {}) {
  Engine::Current().Platform().gameAnalytics->Log({std::move(name), std::move(parameters), kind});
}

// Level 7 becomes the step "level_7" of the progression "game", and `status` tells start, complete
// and fail apart. The caller's extra parameters go in front.
void LogLevelProgression(const char* status, int level, Parameters parameters = {}) {
  parameters.push_back({"status", status});
  parameters.push_back({"step", fmt::format("level_{}", level)});
  LogGame(Kind::Progression, "game", std::move(parameters));
}

// The common end of the sendTrackingLevelComplete overloads. The extras are separate because each
// belongs to one service: the score goes to the game analytics, the content id to the social one.
void LogLevelAchieved(int level, Parameters progressionExtras, Parameters socialExtras) {
  LogLevelProgression("complete", level, std::move(progressionExtras));
  socialExtras.push_back({"fb_level", level});
  LogSocial("fb_mobile_level_achieved", std::move(socialExtras));
  Cloud().sendTrackingCloudLevelComplete(kCharacter, level);
}

// `flow` becomes the name of the event: "source" for currency earned, "sink" for currency spent.
void LogResource(const char* flow, const std::string& currency, float amount, const std::string& itemType,
                 const std::string& itemId) {
  LogGame(Kind::Resource, flow,
          {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

// Reads the labels at the moment of the report, so a label changed while the advertisement is open
// shows up in a report made at its closing.
void LogAd(const char* action, const char* adType, const TrackingManager& labels) {
  LogGame(Kind::Ad, action,
          {{"adType", adType}, {"sdk", labels.CurrentAdSdk}, {"placement", labels.CurrentAdPlacement}});
}

void LogSocialRewarded(const char* name, const TrackingManager& labels) {
  LogSocial(name, {{"ad_sdk", labels.CurrentAdSdk},
                   {"placement", labels.CurrentAdPlacement},
                   {"ad_item", labels.CurrentAdItem}});
}

// Has a kind of its own, so the sink can tell it from a custom event. It is sent once the service
// runs, whether InitTracking found it started or had to start it.
void LogActivation() {
  LogSocial("activate", {}, Kind::Activation);
}

}  // namespace

EDGEWISE_COMPONENT(TrackingManager)

void TrackingManager::OnCreate() {
  SingletonMono::OnCreate();
  // Connected here rather than in InitTracking, so the cloud analytics do not depend on that
  // loading step.
  Cloud().onAvailable.Add(this, &TrackingManager::InitializeCloudAnalytics);
  ProfileProgress& profile = Engine::Local<ProfileProgress>();
  // A lambda, because sendTrackingLevelComplete is overloaded; the int argument selects the
  // version without stars or content id.
  profile.onLevelComplete.Add(this, [this](int level) { sendTrackingLevelComplete(level); });
  profile.onStageUp.Add(this, &TrackingManager::sendTrackingStageUp);
}

void TrackingManager::InitTracking() {
  Engine::Current().Platform().gameAnalytics->Start();
  sendTrackingProgressionStart("game");
  if (Social().IsStarted()) return LogActivation();
  // The answer may come after this component has gone, so the lambda holds a Ref and tests it
  // before use.
  Social().Start([self = Ref(this)] {
    if (self) self->OnSocialStarted();
  });
}

void TrackingManager::OnSocialStarted() {
  // The callback tells only that the attempt is over, so success has to be read from the service
  // itself.
  if (!Social().IsStarted()) return log::Info("The social SDK failed to initialise.");
  LogActivation();
  LogSocial("Start App");
}

void TrackingManager::InitializeCloudAnalytics() {
  platform::AnalyticsSink& analytics = *Engine::Current().Platform().cloudAnalytics;
  // Started first; the collection switch, the user property and the session timeout of 1800
  // seconds are then set on the running service.
  analytics.Start();
  log::Info("Enabling data collection.");
  analytics.SetCollectionEnabled(true);
  log::Info("Set user properties.");
  analytics.SetUserProperty("store", "gplay");
  analytics.SetSessionTimeout(kSessionTimeoutSeconds);
}

// Sends at most one waiting event per step, so a long queue is spread over time. An event whose
// service is not ready stays in front and holds back those behind it, even ones for the other
// service, which keeps the order.
void TrackingManager::OnPhysicsStep() {
  if (scheduledTracking.empty()) return;
  const TrackingEvent& event = scheduledTracking.front();
  if (event.trackingType == TRACKING_TYPE::CLOUD_ANALYTICS) {
    if (!Cloud().IsAvailable()) return;
    Cloud().sendTrackingCloud(event.eventName, event.eventValue);
  } else if (event.trackingType == TRACKING_TYPE::SOCIAL_CUSTOM) {
    if (!Social().IsStarted()) return;
    LogSocial(event.eventName);
  }
  // Must come last, since `event` refers to the front of the queue. An event of any other type is
  // removed here without being sent.
  scheduledTracking.pop();
}

void TrackingManager::OnAppQuit() {
  sendTrackingProgressionComplete("Game End");
  LogSocial("End Game");
}

void TrackingManager::sendTracking(const std::string& name) {
  LogGame(Kind::Design, name);
  LogSocial(name);
  Cloud().sendTrackingCloud(name);
}

// The number is called "value" in the game analytics and "valueToSum" in the social ones; the
// cloud gets it as a plain argument.
void TrackingManager::sendTracking(const std::string& name, std::int64_t value) {
  LogGame(Kind::Design, name, {{"value", value}});
  LogSocial(name, {{"valueToSum", value}});
  Cloud().sendTrackingCloud(name, value);
}

// Folds the text into the name, as the other overloads have no place for it: "mode" with "hard" is
// counted as "mode_hard" with the value 1.
void TrackingManager::sendTracking(const std::string& name, const std::string& value) {
  sendTracking(name + "_" + value, 1);
}

void TrackingManager::sendTrackingSocialCustom(const std::string& name) {
  // Once the service runs, the event goes out at once and can overtake older ones that are still
  // waiting in the queue.
  if (Social().IsStarted()) return LogSocial(name);
  AddScheduledTracking({TRACKING_TYPE::SOCIAL_CUSTOM, name, ""});
}

void TrackingManager::sendTrackingCloud(const std::string& name) {
  Cloud().sendTrackingCloud(name);
}

// Reports twice on purpose of form: level 7 goes to all three services as the plain event
// "level_played_7", and then to each in its own form for levels.
void TrackingManager::sendTrackingLevelStart(int level) {
  sendTracking(fmt::format("level_played_{}", level), 1);
  LogLevelProgression("start", level);
  LogSocial("Level Start", {{"level", level}});
  Cloud().sendTrackingCloudLevelStart(kCharacter, level);
}

// Runs for each onLevelComplete of the profile, through the connection made in OnCreate.
void TrackingManager::sendTrackingLevelComplete(int level) {
  sendTracking(fmt::format("level_achieved_{}", level), 1);
  LogLevelAchieved(level, {}, {});
}

// Here the plain event is "level_completed_" and carries the stars as its value, whereas the other
// overloads send "level_achieved_" with 1.
void TrackingManager::sendTrackingLevelComplete(int level, int stars) {
  sendTracking(fmt::format("level_completed_{}", level), stars);
  LogLevelAchieved(level, {{"score", stars}}, {});
}

void TrackingManager::sendTrackingLevelComplete(int level, const std::string& contentId) {
  log::Info("KELDO - sendTrackingLevelUp {}|{}", level, contentId);
  sendTracking(fmt::format("level_achieved_{}", level), 1);
  LogLevelAchieved(level, {}, {{"fb_content_id", contentId}});
}

void TrackingManager::sendTrackingLevelCompleteTime(int level, std::int64_t seconds) {
  sendTracking(fmt::format("level_completed_{}_time", level), seconds);
}

void TrackingManager::sendTrackingLevelFailed(int level) {
  // Uses the overload without a value, so unlike the start of a level this event carries no
  // number.
  sendTracking(fmt::format("level_failed_{}", level));
  LogLevelProgression("fail", level);
  LogSocial("Level Fail", {{"level", level}});
  Cloud().sendTrackingCloudLevelFail(kCharacter, level);
}

void TrackingManager::sendTrackingStageUp(int level, int stage) {
  // Stage 2 of level 7 is sent as "stage_achieved_7_2", so every pair has an event name of its
  // own.
  sendTracking(fmt::format("stage_achieved_{}_{}", level, stage), 1);
}

void TrackingManager::sendTrackingCompleteTutorial(int id) {
  sendTracking(fmt::format("tutorial_complete_{}", id), 1);
}

void TrackingManager::sendTrackingProgressionStart(const std::string& progression) {
  LogGame(Kind::Progression, progression, {{"status", "start"}});
}

void TrackingManager::sendTrackingProgressionComplete(const std::string& progression) {
  LogGame(Kind::Progression, progression, {{"status", "complete"}});
}

void TrackingManager::sendTrackingCurrencyEarn(const std::string& currency, float amount,
                                               const std::string& itemType, const std::string& itemId) {
  // The item's type and id go to the game analytics alone; the other two services get the amount
  // without them.
  LogResource("source", currency, amount, itemType, itemId);
  LogSocial("Currency Earned", {{"name", Object().name}, {"value", amount}});
  Cloud().sendTrackingCloudCurrencyEarn(currency, amount);
}

void TrackingManager::sendTrackingCurrencySpent(const std::string& currency, float amount,
                                                const std::string& itemType, const std::string& itemId) {
  LogResource("sink", currency, amount, itemType, itemId);
  LogSocial("Currency Spent", {{"name", Object().name}, {"value", amount}});
  Cloud().sendTrackingCloudCurrencySpent(currency, amount);
}

void TrackingManager::sendTrackingPurchased(const std::string& itemName, float price,
                                            const std::string& currency, const std::string& contentID,
                                            const std::string& contentType, const std::string& orderID) {
  log::Error("KELDO - sendTrackingPurchased {}|{}|{}|{}|{}|{}", itemName, price, currency, contentID,
             contentType, orderID);
  sendTracking("Purchased " + itemName, 1);
}

void TrackingManager::sendTrackingAdsInter() {
  LogAd("show", "interstitial", *this);
  LogSocial("ad_shown_interstitial", {{"ad_sdk", CurrentAdSdk}, {"placement", CurrentAdPlacement}});
  Cloud().sendTrackingCloudInter(CurrentAdSdk, CurrentAdPlacement);
}

// AdHooks calls this when a rewarded video closes, whether or not it paid.
void TrackingManager::sendTrackingAdsRewardedShown() {
  LogAd("show", "rewardedVideo", *this);
  LogSocialRewarded("rewarded_shown", *this);
  Cloud().sendTrackingCloudRewardedShown(CurrentAdSdk, CurrentAdPlacement, CurrentAdItem);
}

// Follows the RewardedPaid event in AdHooks, separately from the report of the showing, so the two
// can be compared to see how many videos paid.
void TrackingManager::sendTrackingAdsRewarded() {
  LogAd("rewardReceived", "rewardedVideo", *this);
  LogSocialRewarded("rewarded_reward", *this);
  Cloud().sendTrackingCloudRewarded(CurrentAdSdk, CurrentAdPlacement, CurrentAdItem);
}

}  // namespace edgewise
