#pragma once

#include <string_view>

namespace tarnholt {

enum class ConnectionStatus { CONNECTING, NOT_CONNECTED, CONNECTED };

/// What the three cloud components have in common.
namespace CloudSave {

/// The name under which the cloud keeps the player store's snapshot.
constexpr std::string_view gameProgressKey = "game_save_data";
constexpr const char* SYNCHRONIZING_MESSAGE = "Synchronizing..";
/// A burst of changes to the store ends in one save, this many seconds after the last.
constexpr double SAVE_DELAY = 0.1;

/// A snapshot's xp; -1 when it has none.
int GetXPFromData(std::string_view text);

/// Loads a snapshot into the player store. False, with nothing changed, when it is unusable.
bool Restore(std::string_view text);

}  // namespace CloudSave
}  // namespace tarnholt
