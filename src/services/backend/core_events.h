/*
 * Holds the event names as one shared set of constants. A client message returns its name from
 * GetEvent, and CSMessage::Send hands that to NetManager, so each spelling is part of the
 * agreement with the server and cannot change on one side alone.
 */
#pragma once

#include <string_view>

/// The names under which messages travel: CS from the client to the server, SC the other way.
namespace edgewise::Qornet::CoreEvents {

// The views point at literals, which last as long as the program, so GetEvent can return them
// freely.
inline constexpr std::string_view CS_INIT_SESSION = "cs_init_session";
inline constexpr std::string_view SC_INIT_SESSION = "sc_init_session";
inline constexpr std::string_view CS_UPDATE_ACCOUNT = "cs_update_account";
inline constexpr std::string_view SC_UPDATE_ACCOUNT_RSP = "sc_update_account_rsp";
inline constexpr std::string_view SC_CLIENT_CONFIG = "sc_client_config";
// The level, in-app and resource logs have no SC name to match them here; the other logs do.
inline constexpr std::string_view CS_LEVEL_LOG = "cs_level_log";
inline constexpr std::string_view CS_INAPP_LOG = "cs_inapp_log";
inline constexpr std::string_view CS_RESOURCE_LOG = "cs_resource_log";
inline constexpr std::string_view CS_AD_LOG = "cs_ad_log";
inline constexpr std::string_view SC_AD_LOG = "sc_ad_log";
inline constexpr std::string_view CS_SESSION_MODE_LOG = "cs_session_mode_log";
inline constexpr std::string_view SC_SESSION_MODE_LOG = "sc_session_mode_log";
inline constexpr std::string_view CS_UPDATE_AD_LOG = "cs_update_ad_log";
inline constexpr std::string_view SC_UPDATE_AD_LOG = "sc_update_ad_log";
inline constexpr std::string_view CS_LOAD_GAME_LOG = "cs_load_game_log";
inline constexpr std::string_view SC_LOAD_GAME_LOG = "sc_load_game_log";
inline constexpr std::string_view CS_FORCE_UPDATE_VERSION = "cs_force_update_version";
inline constexpr std::string_view SC_FORCE_UPDATE_VERSION = "sc_force_update_version";
inline constexpr std::string_view CS_FORCE_CLOSE = "cs_force_close";
inline constexpr std::string_view SC_FORCE_CLOSE = "sc_force_close";

}  // namespace edgewise::Qornet::CoreEvents
