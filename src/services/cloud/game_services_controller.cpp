/*
 * Keeps the sign-in state and answers the sign-in requests, while listening to the player store
 * for changes. Init leads to Login, which answers false at once as long as isServiceAvalable is
 * false. The two snapshot methods work only after OnCloudReady has reported success.
 */
#include "services/cloud/game_services_controller.h"

#include "core/config.h"
#include "core/store/local_store.h"
#include "engine/platform/log.h"
#include "engine/storage/json.h"
#include "services/lasting.h"

namespace tarnholt {

// A controller that does not become the lasting instance is switched off.
void GameServicesController::OnCreate() { SetEnabled(BecomeLastingInstance(*this)); }

void GameServicesController::OnStart() {
    // Without a player store there is nothing to listen to, and the sign-in methods work all the
    // same.
    if (!LocalStore::instance) return;
    LocalStore::instance->OnChangedUserDataEvent.Connect(this, &GameServicesController::SaveGameProgress);
}

void GameServicesController::Init(const std::function<void(bool)>& callback) {
    // A build for the alternative store never reaches Login; its caller is told false straight
    // away.
    if (!__Config::buildForAlternativeStore) return Login(callback, true);
    if (callback) callback(false);
}

void GameServicesController::Login(const std::function<void(bool)>& callback, bool isLoginFromAppStart) {
    keyValueStoreChanged = false;
    if (isServiceAvalable) {
        connectionStatus = ConnectionStatus::CONNECTING;
        loginFromAppStart = isLoginFromAppStart;
    } else if (callback) {
        callback(false);
    }
}

void GameServicesController::Logout(const std::function<void()>& callback) {
    if (connectionStatus != ConnectionStatus::CONNECTED) return;
    connectionStatus = ConnectionStatus::NOT_CONNECTED;
    if (callback) callback();
}

void GameServicesController::SaveGameProgress() {
    _pendingSave.Stop();
    _pendingSave = Invoke(CloudSave::SAVE_DELAY, [] {});
}

void GameServicesController::OnCloudReady(bool success) {
    Log::Info("Cloud key-value store answered: {}", success);
    // A later failure does not clear the flag: once ready, the cloud counts as ready.
    if (success) isCloudInitialized = true;
}

void GameServicesController::SyncLoad(std::string_view text) const {
    if (!isCloudInitialized) return;
    Log::Info("SyncLoad");
    CloudSave::Restore(text);
}

std::string GameServicesController::SyncUpload() const {
    Log::Info("step_3");
    // Returns before the store is used, so LocalStore must exist only once the cloud is ready.
    if (!isCloudInitialized) return {};
    Log::Info("SyncUpload");
    return LocalStore::instance->GetUserData().Dump();
}

}  // namespace tarnholt
