/*
 * Runs the consent steps one after another, each started by the callback of the step before:
 * update the information, load the form, show it. Whether the last step succeeds or any of them
 * fails, the waiting game objects are activated, so a refusal or an error does not hold them back.
 * CanRequestAds is a separate question and does not decide the activation.
 */
#include "services/ads/consent_management_system.h"

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "services/ads/consent_service.h"

namespace tarnholt {

bool ConsentManagementSystem::CanRequestAds() {
    const ConsentService::Status status = ConsentService::instance->GetStatus();
    if (status == ConsentService::Status::NOT_REQUIRED) return true;
    if (status == ConsentService::Status::UNKNOWN) return false;

    if (!ConsentService::instance->CanRequestAds()) {
        Log::Warning("CMP: cannot request ads due to user not giving consent");
        return false;
    }
    const std::string purposes = Preferences::instance->GetString(ConsentService::PURPOSE_CONSENTS_KEY);
    // One granted purpose is enough: "0010" passes and "0000" does not.
    const bool isGiven = purposes.find('1') != std::string::npos;
    Log::Info("CMP: purpose consents - {}, isConsentGiven - {}", purposes, isGiven ? "True" : "False");
    return isGiven;
}

void ConsentManagementSystem::ResetConsent() {
    // This removes only the mark of completion, so the steps run again at the next OnStart; the
    // service's own state is not touched here.
    Preferences::instance->DeleteKey(ConsentGivenKey);
    Log::Info("CMP: reset consent status");
}

void ConsentManagementSystem::OnStart() {
    // A stored 1 skips the service altogether and goes straight to the activation.
    if (Preferences::instance->GetInt(ConsentGivenKey) == 1) {
        Log::Info("CMP: has completed consent");
        return _ActivateObjects();
    }
    Log::Info("CMP: start constent progress");
    ConsentService::instance->UpdateInformation(
        {.eeaTestDevices = {"YOUR_TEST_DEVICE_ID"}},
        _Then(&ConsentManagementSystem::_LoadForm, "CMP: constent form error - "));
}

void ConsentManagementSystem::_LoadForm() {
    Log::Info("CMP: show consent form");
    ConsentService::instance->LoadForm(_Then(&ConsentManagementSystem::_ShowForm, "CMP: constent form load error - "));
}

void ConsentManagementSystem::_ShowForm() {
    ConsentService::instance->ShowForm(
        _Then(&ConsentManagementSystem::_OnFormDismissed, "CMP: constent form show error - "));
}

void ConsentManagementSystem::_OnFormDismissed() {
    // The mark is stored only when ads may be requested. After a refusal it stays unset, and the
    // next start goes through the steps again.
    if (CanRequestAds()) {
        Log::Info("CMP: consent form completed.");
        // It reaches the disk with this frame's commit; a flush here could split another change in two.
        Preferences::instance->SetInt(ConsentGivenKey, 1);
        Log::Info("CMP: trying to request ATT from CMP...");
    }
    _ActivateObjects();
}

void ConsentManagementSystem::_ActivateObjects() {
    Log::Info("Activating game objects after consent...");
    for (const Handle<GameObject>& object : gameObjects) {
        // A handle can outlive its object, so those already gone are passed over.
        if (!object) continue;
        object->SetActive(true);
        Log::Info("Object '{}' activated.", object->name);
    }
}

// Wraps the next step as a callback: no error runs it, an error is logged and ends the sequence
// with the activation. The component is held by Handle because the answer may come after it is
// gone. The prefix is kept as a bare pointer, so pass a string literal.
ConsentService::Callback ConsentManagementSystem::_Then(Step next, const char* errorPrefix) {
    return [self = Handle(this), next, errorPrefix](const std::optional<std::string>& error) {
        if (!self) return;
        if (!error) return (*self.*next)();
        Log::Error("{}{}", errorPrefix, *error);
        self->_ActivateObjects();
    };
}

}  // namespace tarnholt
