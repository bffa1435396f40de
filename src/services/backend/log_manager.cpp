/*
 * Turns each report into its message and sends it, if the server's switch for that log is on. The
 * report functions follow one path: IsWanted reads the switch, the message is built from the
 * arguments, and Send passes it on as important or droppable.
 */
#include "services/backend/log_manager.h"

#include "core/helpers/string_ext.h"
#include "platform/log.h"
#include "services/backend/client_messages.h"
#include "services/backend/log_config.h"

namespace edgewise::LogManager {
namespace {

using namespace Qornet;
using StringExt::ToLower;

constexpr bool kImportant = true, kDroppable = false;

// Takes a pointer to member, so one test serves all the switches. Each refused log writes its own
// warning.
bool IsWanted(bool LogConfig::*logSwitch, std::string_view name) {
  const bool isOn = LogConfig::Current().*logSwitch;
  if (!isOn) log::Warning("Server Config Turn Off Log {}", name);
  return isOn;
}

std::string NameOf(NamedEnum auto value) {
  return std::string(EnumName(value));
}

}  // namespace

void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
              const std::string& where) {
  // The qualified name is the switch in LogConfig, not this function. Testing it first means no
  // message is built for a log that is off.
  if (!IsWanted(&LogConfig::LogLevel, "Level")) return;
  CSLevelLog(level, ToLower(NameOf(difficulty)), duration, ToLower(NameOf(status)), where).Send(kDroppable);
}

void LogInApp(const std::string& productId, const std::string& transactionId,
              const std::string& purchaseToken, const std::string& currencyCode, const std::string& price,
              const std::string& where, int level) {
  if (!IsWanted(&LogConfig::LogInApp, "In-App")) return;
  CSInAppLog(productId, transactionId, purchaseToken, currencyCode, price, where, level).Send(kDroppable);
}

void LogResource(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                 const std::string& currency, int amount, int level) {
  if (!IsWanted(&LogConfig::LogResource, "Resource")) return;
  // currency keeps its case, unlike the three texts before it.
  CSResourceLog(ToLower(flowType), ToLower(itemType), ToLower(itemId), currency, amount, level)
      .Send(kImportant);
}

void LogAds(const std::string& sessionId, AdsType type, const std::string& adId, const std::string& adSource,
            const std::string& adName, const std::string& adWhere, int level) {
  if (!IsWanted(&LogConfig::LogAds, "Ads")) return;
  // The type keeps the case of its enumerator, unlike the names in LogLevel.
  CSAdLog(sessionId, NameOf(type), adId, adSource, adName, adWhere, level).Send(kImportant);
}

void UpdateLogAds(const std::string& sessionId, AdsStatus status) {
  // An update obeys the same switch as the advertisement log it belongs to, so both stop together.
  if (!IsWanted(&LogConfig::LogAds, "Ads")) return;
  CSUpdateAdLog(sessionId, NameOf(status)).Send(kImportant);
}

void LogTimeLoadGame(std::int64_t timeLoadGame, int level) {
  if (!IsWanted(&LogConfig::LogTimeLoadGame, "Time Load Game")) return;
  CSLoadGameLog(timeLoadGame, level).Send(kDroppable);
}

void LogSessionMode(const std::string& mode, std::int64_t startTime, std::int64_t endTime, int duration,
                    int maxPassedLevel) {
  if (!IsWanted(&LogConfig::LogSessionMode, "Session Mode")) return;
  CSSessionModeLog(mode, startTime, endTime, duration, maxPassedLevel).Send(kDroppable);
}

}  // namespace edgewise::LogManager
