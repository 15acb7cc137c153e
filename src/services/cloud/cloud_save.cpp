/*
 * Reads a snapshot's xp and restores snapshots into the player store.
 */
#include "services/cloud/cloud_save.h"

#include "core/store/local_store.h"
#include "engine/storage/json.h"

namespace tarnholt::CloudSave {

// Text that does not parse is replaced by an empty Json, and so ends in the same -1.
int GetXPFromData(std::string_view text) { return Json::TryParse(text).value_or(Json())["xp"].AsInt(-1); }

bool Restore(std::string_view text) {
    const std::optional<Json> snapshot = Json::TryParse(text);
    // The store is not touched unless the text has parsed.
    return snapshot && LocalStore::instance->SetUserData(*snapshot);
}

}  // namespace tarnholt::CloudSave
