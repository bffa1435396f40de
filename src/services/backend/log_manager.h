#pragma once

#include <cstdint>
#include <string>

#include "core/settings/report_enums.h"

namespace edgewise {

enum class AdsStatus { Open, Fail, Success };
EDGEWISE_ENUM(AdsStatus, Open, Fail, Success)

/// Reports the game's events to the backend, unless the server has switched that log off. While there is no
/// session, resource and advertisement logs are kept for the next one and the others are dropped.
namespace LogManager {

void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
              const std::string& where);
void LogInApp(const std::string& productId, const std::string& transactionId,
              const std::string& purchaseToken, const std::string& currencyCode, const std::string& price,
              const std::string& where, int level);
void LogResource(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                 const std::string& currency, int amount, int level);
void LogAds(const std::string& sessionId, AdsType type, const std::string& adId, const std::string& adSource,
            const std::string& adName, const std::string& adWhere, int level);
void UpdateLogAds(const std::string& sessionId, AdsStatus status);
void LogTimeLoadGame(std::int64_t timeLoadGame, int level);
void LogSessionMode(const std::string& mode, std::int64_t startTime, std::int64_t endTime, int duration,
                    int maxPassedLevel);

}  // namespace LogManager
}  // namespace edgewise
