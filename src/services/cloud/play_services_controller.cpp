/*
 * Compares the cloud's snapshot with the player store and then either loads it or uploads the
 * local one. A transfer raises isProcessing and leaves its text in loadedData; OnCloudRead or
 * OnCloudWritten lowers the flag, and the _Synchronize sequence waits for that frame by frame. The
 * `synced` flag holds back the delayed saves until a synchronisation has settled which copy
 * counts.
 */
#include "services/cloud/play_services_controller.h"

#include "core/startup/main.h"
#include "core/store/local_store.h"
#include "engine/platform/log.h"
#include "engine/storage/json.h"
#include "services/cloud/game_services_controller.h"
#include "services/lasting.h"

namespace tarnholt {

void PlayServicesController::OnCreate() { BecomeLastingInstance(*this); }

void PlayServicesController::Synchronize(std::function<void()> callback, bool restartAppNeeded) {
    if (!callback) callback = [] {};
    // Cleared before the checks below, so a synchronisation that cannot start also stops delayed
    // saves.
    synced = false;
    if (!isNetworkUp() || connectionStatus != ConnectionStatus::CONNECTED) return callback();

    if (synchronizeWindowNeeded) OnShowOverlayMessageEvent.Raise(CloudSave::SYNCHRONIZING_MESSAGE);
    StartSequence(_Synchronize(std::move(callback), restartAppNeeded));
}

Sequence PlayServicesController::_Synchronize(std::function<void()> callback, bool restartAppNeeded) {
    // A write that is under way still needs its snapshot, and its end must not be taken for the cloud's answer.
    while (isProcessing) co_await NextFrame();
    // Emptied before the wait, so that an earlier transfer's text is not compared.
    loadedData.clear();
    isProcessing = true;
    while (isProcessing) co_await NextFrame();

    // Must be tested before the xp: the failure text would count as -1, and the upload branch
    // could then overwrite a good snapshot. Cloud 500 against local 300 loads, 120 against 120
    // loads too, and an empty cloud, at -1, against local 0 uploads.
    if (loadedData == READ_FAILED) {
        OnCloseOverlayMessageEvent.Raise();
        callback();
    } else if (CloudSave::GetXPFromData(loadedData) >= LocalStore::instance->xp()) {
        _SyncLoad(restartAppNeeded);
        callback();
    } else {
        _SyncUpload(std::move(callback));
    }
}

void PlayServicesController::_SyncLoad(bool restartAppNeeded) {
    Log::Info("SyncLoad");
    OnCloseOverlayMessageEvent.Raise();
    // Left unsynced after an unusable snapshot, so that no later save overwrites the further progress that it holds.
    synced = CloudSave::Restore(loadedData);
    if (synced && restartAppNeeded) Main::instance->Restart(false);
}

void PlayServicesController::_SyncUpload(std::function<void()> callback) {
    Log::Info("SyncUpload");
    // Set before the write is answered, so later saves go ahead even if this one fails.
    synced = true;
    SaveDataToCloud([callback = std::move(callback)](bool success) {
        Log::Info("SyncUpload success: {}", success ? "True" : "False");
        callback();
    });
    OnCloseOverlayMessageEvent.Raise();
}

void PlayServicesController::SaveDataToCloud(std::function<void(bool)> callback) {
    // One transfer at a time, since loadedData and the callback slot are shared. A refused call is
    // answered at once with false.
    if (isProcessing || connectionStatus != ConnectionStatus::CONNECTED) {
        if (callback) callback(false);
        return;
    }
    saveDataToCloudCallback = std::move(callback);
    loadedData = LocalStore::instance->GetUserData().Dump();
    Log::Info("saving data to cloud");
    isProcessing = true;
}

void PlayServicesController::SaveGameProgress() {
    // Each call restarts the wait: calls at 0, 0.05 and 0.08 seconds give one save, at 0.18.
    _pendingSave.Stop();
    _pendingSave = Invoke(CloudSave::SAVE_DELAY, [this] {
        // Tested when the delay ends, not when the save was asked for.
        if (!isNetworkUp() || !synced) return;
        SaveDataToCloud({});
        GameServicesController::instance->PostAllLeaderBoards();
    });
}

void PlayServicesController::OnCloudRead(const std::optional<std::string>& text) {
    if (!text) Log::Info("No Data saved to the cloud");
    loadedData = text.value_or("");
    isProcessing = false;
}

void PlayServicesController::OnCloudWritten(bool success) {
    // Lowered before the callback runs, so that the callback can start another save.
    isProcessing = false;
    if (const auto callback = std::exchange(saveDataToCloudCallback, nullptr)) callback(success);
}

}  // namespace tarnholt
