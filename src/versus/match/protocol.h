#pragma once

#include <string_view>

#include "engine/storage/json.h"

/// The words of the messages that keep two games in step. docs/versus.md says what each one carries.
namespace tarnholt::Protocol {

namespace Action {
constexpr std::string_view START_GAME = "startGame";
constexpr std::string_view RESTART_GAME = "restartGame";
constexpr std::string_view ROOM_ACTION = "roomAction";
constexpr std::string_view SYNC_DATA = "syncData";
constexpr std::string_view ROUND_TRIP = "roundTrip";
constexpr std::string_view ROUND_TRIP_REPLY = "roundTripReply";
constexpr std::string_view CLIENT_CONNECTED = "clientConnected";
constexpr std::string_view CLIENT_DISCONNECTED = "clientDisconnected";
constexpr std::string_view SERVER_CONNECTED = "serverConnected";
constexpr std::string_view SERVER_DISCONNECTED = "serverDisconnected";
}  // namespace Action

namespace RoomAction {
constexpr std::string_view UNIT_KILLED = "unitKilled";
constexpr std::string_view OPEN_TRENCH_UNIT = "openTrenchUnit";
constexpr std::string_view ACTIVATE_MASK = "activateMask";
constexpr std::string_view DEACTIVATE_MASK = "deactivateMask";
}  // namespace RoomAction

/// The shape of every message, and of a room action inside one.
inline Json Envelope(std::string_view actionName, Json data) {
    return Json::Object({{"actionName", actionName}, {"data", std::move(data)}});
}

/// Empty for what is no envelope.
inline std::string ActionOf(const Json& envelope) { return envelope["actionName"].AsString(); }

}  // namespace tarnholt::Protocol
