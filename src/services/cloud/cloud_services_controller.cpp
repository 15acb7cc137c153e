/*
 * Keeps one callback from Init until the first OnCloudReady, and ignores it for later notices
 * until Init is called again.
 */
#include "services/cloud/cloud_services_controller.h"

#include "engine/platform/log.h"
#include "services/cloud/cloud_save.h"
#include "services/lasting.h"

namespace tarnholt {

void CloudServicesController::OnCreate() { BecomeLastingInstance(*this); }

void CloudServicesController::Init(std::function<void()> onReady) {
    Log::Info("CloudServicesController_Init");
    callback = std::move(onReady);
    callbackCalled = false;
}

void CloudServicesController::OnCloudReady(bool success) {
    if (success) {
        Log::Info("Cloud key-value store is ready");
        OnShowOverlayMessageEvent.Raise(CloudSave::SYNCHRONIZING_MESSAGE);
    }
    // A failed answer runs the callback too. Flag and slot are both settled before the call, so a
    // callback that calls Init again keeps its new registration.
    if (!std::exchange(callbackCalled, true) && callback) std::exchange(callback, nullptr)();
}

void CloudServicesController::SaveGameProgress() {
    _pendingSave.Stop();
    _pendingSave = Invoke(CloudSave::SAVE_DELAY, [] {});
}

}  // namespace tarnholt
