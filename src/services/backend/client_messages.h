/*
 * Gives each report to the server a type of its own, on a base that stamps the time. Constructing
 * a message fills it, Send passes it to NetManager with the name from GetEvent, and Encode looks
 * it up in ClientMessages and maps its field list to a payload. So a new type needs a GetEvent, a
 * field list and a place in ClientMessages. An empty MessageText still travels, as null under its
 * key.
 */
#pragma once

#include "services/backend/core_events.h"
#include "services/backend/message.h"

/// What the client tells the server. The field names are the keys on the wire.
namespace edgewise::Qornet {

struct CSMessage : IMessage {
  CSMessage();

  /// An important message waits for a session; any other is dropped without one.
  void Send(bool isImportant) const;
  /// Its fields, as they travel.
  Payload Encode() const;

  /// When it was made, in milliseconds from 1970 to the device's local time, as the server expects.
  std::int64_t clientTime;

  // The derived types name CSMessage in the parentheses, which is how clientTime joins their own
  // fields on the wire.
  EDGEWISE_FIELDS(CSMessage, (), clientTime)
};

/// Introduces the device, and asks for a session.
struct CSInitSession final : CSMessage {
  CSInitSession();
  std::string_view GetEvent() const override { return CoreEvents::CS_INIT_SESSION; }

  // No default here: the constructor sets it, to AccountManager::kUnknownCode (-1) if no number is
  // stored.
  int code;
  MessageText gameId, deviceId, platform, appVersion, deviceName, deviceOS;

  EDGEWISE_FIELDS(CSInitSession, (CSMessage), code, gameId, deviceId, platform, appVersion, deviceName,
                  deviceOS)
};

// The result of one level. LogManager gives difficulty and status in lower case, and sends it as
// droppable.
struct CSLevelLog final : CSMessage {
  // Makes an empty message that Decode can fill. It still stamps the present time, which stays
  // unless the payload names clientTime; the defaults below likewise remain for absent keys.
  CSLevelLog() = default;
  CSLevelLog(int level, MessageText difficulty, int duration, MessageText status, MessageText where)
      : level(level),
        difficulty(std::move(difficulty)),
        duration(duration),
        status(std::move(status)),
        where(std::move(where)) {}
  std::string_view GetEvent() const override { return CoreEvents::CS_LEVEL_LOG; }

  int level = 0;
  MessageText difficulty;
  int duration = 0;
  MessageText status;
  MessageText where;

  // A field missing from this list would be neither encoded nor decoded, and renaming one changes
  // its key on the wire.
  EDGEWISE_FIELDS(CSLevelLog, (CSMessage), level, difficulty, duration, status, where)
};

// LogManager lowers the case of flowType, itemType and itemId but passes currency as given. It
// sends this one as important, so it can wait for a session.
struct CSResourceLog final : CSMessage {
  CSResourceLog() = default;
  CSResourceLog(MessageText flowType, MessageText itemType, MessageText itemId, MessageText currency,
                int amount, int level)
      : flowType(std::move(flowType)),
        itemType(std::move(itemType)),
        itemId(std::move(itemId)),
        currency(std::move(currency)),
        amount(amount),
        level(level) {}
  std::string_view GetEvent() const override { return CoreEvents::CS_RESOURCE_LOG; }

  MessageText flowType;
  MessageText itemType;
  MessageText itemId;
  MessageText currency;
  int amount = 0;
  int level = 0;

  EDGEWISE_FIELDS(CSResourceLog, (CSMessage), flowType, itemType, itemId, currency, amount, level)
};

// sessionId is the caller's, and is what a later CSUpdateAdLog uses to point back to this log.
struct CSAdLog final : CSMessage {
  CSAdLog() = default;
  CSAdLog(MessageText sessionId, MessageText type, MessageText adId, MessageText adSource, MessageText adName,
          MessageText adWhere, int level)
      : sessionId(std::move(sessionId)),
        type(std::move(type)),
        adId(std::move(adId)),
        adSource(std::move(adSource)),
        adName(std::move(adName)),
        adWhere(std::move(adWhere)),
        level(level) {}
  std::string_view GetEvent() const override { return CoreEvents::CS_AD_LOG; }

  MessageText sessionId;
  MessageText type;
  MessageText adId;
  MessageText adSource;
  MessageText adName;
  MessageText adWhere;
  int level = 0;

  EDGEWISE_FIELDS(CSAdLog, (CSMessage), sessionId, type, adId, adSource, adName, adWhere, level)
};

// Carries no advertisement details, just the sessionId and the new status, so the sessionId must
// equal that of the CSAdLog it updates.
struct CSUpdateAdLog final : CSMessage {
  CSUpdateAdLog() = default;
  CSUpdateAdLog(MessageText sessionId, MessageText status)
      : sessionId(std::move(sessionId)), status(std::move(status)) {}
  std::string_view GetEvent() const override { return CoreEvents::CS_UPDATE_AD_LOG; }

  MessageText sessionId;
  MessageText status;

  EDGEWISE_FIELDS(CSUpdateAdLog, (CSMessage), sessionId, status)
};

struct CSLoadGameLog final : CSMessage {
  CSLoadGameLog() = default;
  CSLoadGameLog(std::int64_t timeLoadGame, int level) : timeLoadGame(timeLoadGame), level(level) {}
  std::string_view GetEvent() const override { return CoreEvents::CS_LOAD_GAME_LOG; }

  std::int64_t timeLoadGame = 0;
  int level = 0;

  EDGEWISE_FIELDS(CSLoadGameLog, (CSMessage), timeLoadGame, level)
};

// price is text, so it travels just as the caller wrote it, with no rounding.
struct CSInAppLog final : CSMessage {
  CSInAppLog() = default;
  CSInAppLog(MessageText productId, MessageText transactionId, MessageText purchaseToken,
             MessageText currencyCode, MessageText price, MessageText where, int level)
      : productId(std::move(productId)),
        transactionId(std::move(transactionId)),
        purchaseToken(std::move(purchaseToken)),
        currencyCode(std::move(currencyCode)),
        price(std::move(price)),
        where(std::move(where)),
        level(level) {}
  std::string_view GetEvent() const override { return CoreEvents::CS_INAPP_LOG; }

  MessageText productId;
  MessageText transactionId;
  MessageText purchaseToken;
  MessageText currencyCode;
  MessageText price;
  MessageText where;
  int level = 0;

  EDGEWISE_FIELDS(CSInAppLog, (CSMessage), productId, transactionId, purchaseToken, currencyCode, price,
                  where, level)
};

// duration is a value of its own; nothing here derives it from startTime and endTime.
struct CSSessionModeLog final : CSMessage {
  CSSessionModeLog() = default;
  CSSessionModeLog(MessageText mode, std::int64_t startTime, std::int64_t endTime, int duration,
                   int maxPassedLevel)
      : mode(std::move(mode)),
        startTime(startTime),
        endTime(endTime),
        duration(duration),
        maxPassedLevel(maxPassedLevel) {}
  std::string_view GetEvent() const override { return CoreEvents::CS_SESSION_MODE_LOG; }

  MessageText mode;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  int duration = 0;
  int maxPassedLevel = 0;

  EDGEWISE_FIELDS(CSSessionModeLog, (CSMessage), mode, startTime, endTime, duration, maxPassedLevel)
};

// Has no fields of its own, so its payload is just clientTime. It is not among LogMessages, so it
// cannot wait in the queue.
struct CSForceClose final : CSMessage {
  std::string_view GetEvent() const override { return CoreEvents::CS_FORCE_CLOSE; }

  EDGEWISE_FIELDS(CSForceClose, (CSMessage))
};

// As with CSForceClose, the event name carries the meaning and clientTime is the only field.
struct CSForceUpdateVersion final : CSMessage {
  std::string_view GetEvent() const override { return CoreEvents::CS_FORCE_UPDATE_VERSION; }

  EDGEWISE_FIELDS(CSForceUpdateVersion, (CSMessage))
};

/// The messages that can wait in the queue. A new log is added here.
using LogMessages = boost::mp11::mp_list<CSLevelLog, CSResourceLog, CSAdLog, CSUpdateAdLog, CSLoadGameLog,
                                         CSInAppLog, CSSessionModeLog>;
using ClientMessages =
    boost::mp11::mp_push_back<LogMessages, CSInitSession, CSForceClose, CSForceUpdateVersion>;

}  // namespace edgewise::Qornet
