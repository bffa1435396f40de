#pragma once

#include "services/backend/core_events.h"
#include "services/backend/dictionary_utils.h"
#include "services/backend/server_config.h"

/// What the server tells the client. Each event fills a fresh message, so a key that it leaves out reads as
/// false or 0; the server relies on that.
namespace edgewise::Qornet {

struct SCMessage : IMessage {
  static constexpr int SUCCESS = 0;
  static constexpr int ERROR = 1;
  static constexpr std::string_view MESSAGE_SUCCESS = "Success";
  static constexpr std::string_view MESSAGE_ERROR = "Error";

  std::string ToString() const;
  /// What the client does once the fields are filled.
  virtual void OnData() = 0;

  int status = 0;
  MessageText message;
  std::int64_t timeServer = 0;
  MessageText localTimeString;

  EDGEWISE_FIELDS(SCMessage, (), status, message, timeServer, localTimeString)
};

/// Grants the session.
struct SCInitSession final : SCMessage {
  std::string_view GetEvent() const override { return CoreEvents::SC_INIT_SESSION; }
  void OnData() override;

  int code = 0;

  EDGEWISE_FIELDS(SCInitSession, (SCMessage), code)
};

/// Switches the logs on and off.
struct SCClientConfig final : SCMessage {
  std::string_view GetEvent() const override { return CoreEvents::SC_CLIENT_CONFIG; }
  void OnData() override;

  bool logAd = false;
  bool logLevel = false;
  bool logInapp = false;
  bool logResource = false;
  bool logTimeLoadGame = false;
  bool logSessionMode = false;
  bool updateAccount = false;

  EDGEWISE_FIELDS(SCClientConfig, (SCMessage), logAd, logLevel, logInapp, logResource, logTimeLoadGame,
                  logSessionMode, updateAccount)
};

struct SCRemoteConfig final : SCMessage {
  std::string_view GetEvent() const override { return "sc_remote_config"; }
  void OnData() override;

  RemoteConfigData remoteConfigData;
  Payload mapKeyValue = Payload::object();

  EDGEWISE_FIELDS(SCRemoteConfig, (SCMessage), remoteConfigData, mapKeyValue)
};

/// Quits the game.
struct SCForceClose final : SCMessage {
  std::string_view GetEvent() const override { return CoreEvents::SC_FORCE_CLOSE; }
  void OnData() override;

  EDGEWISE_FIELDS(SCForceClose, (SCMessage))
};

// The rest only reach the log.

struct SCAdLog final : SCMessage {
  std::string_view GetEvent() const override { return CoreEvents::SC_AD_LOG; }
  void OnData() override {}

  MessageText sessionId;

  EDGEWISE_FIELDS(SCAdLog, (SCMessage), sessionId)
};

struct SCUpdateAdLog final : SCMessage {
  std::string_view GetEvent() const override { return CoreEvents::SC_UPDATE_AD_LOG; }
  void OnData() override {}

  EDGEWISE_FIELDS(SCUpdateAdLog, (SCMessage))
};

struct SCLoadGameLog final : SCMessage {
  std::string_view GetEvent() const override { return CoreEvents::SC_LOAD_GAME_LOG; }
  void OnData() override {}

  EDGEWISE_FIELDS(SCLoadGameLog, (SCMessage))
};

struct SCSessionModeLog final : SCMessage {
  std::string_view GetEvent() const override { return CoreEvents::SC_SESSION_MODE_LOG; }
  void OnData() override {}

  EDGEWISE_FIELDS(SCSessionModeLog, (SCMessage))
};

struct SCForceUpdateVersion final : SCMessage {
  std::string_view GetEvent() const override { return CoreEvents::SC_FORCE_UPDATE_VERSION; }
  void OnData() override {}

  EDGEWISE_FIELDS(SCForceUpdateVersion, (SCMessage))
};

/// The messages that the client listens for.
using ServerMessages =
    boost::mp11::mp_list<SCInitSession, SCClientConfig, SCRemoteConfig, SCForceClose, SCAdLog, SCUpdateAdLog,
                         SCLoadGameLog, SCSessionModeLog, SCForceUpdateVersion>;

}  // namespace edgewise::Qornet
