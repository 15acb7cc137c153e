/*
 * Handles the buttons of the developer area, mostly by a single call to the controller concerned.
 * SetOptions shows that area only in a test environment.
 */
#include <cmath>

#include "core/config.h"
#include "core/item_ids.h"
#include "core/startup/main.h"
#include "core/store/local_store.h"
#include "core/utils/date_time.h"
#include "engine/platform/log.h"
#include "services/ads/ad_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/settings/settings_window_ctrl.h"

namespace tarnholt {

void SettingsWindowCtrl::OnClickCloudButton() { AdController::instance->ShowNonRewardAd("Cloud Button"); }

void SettingsWindowCtrl::OnClickMediationButton() { UIController::instance->ShowTestSuiteWindow(); }

void SettingsWindowCtrl::OnClickResetButton() { LocalStore::instance->ResetLocalStore(); }

void SettingsWindowCtrl::OnClickSaveButton() { LocalStore::instance->LinkWithGooglePlayGames(__Config::TEST_GPG_UID); }

void SettingsWindowCtrl::OnClickRestartAppButton() { Main::instance->Restart(false); }

void SettingsWindowCtrl::OnClickSimulateButton() {
    Close();
    UIController::instance->ShowLoginWindow();
}

void SettingsWindowCtrl::OnClickTest2Button() {
    // A stored time that does not parse counts as MIN_DATE_TIME.
    const double then =
        Utils::ParseDateTime(LocalStore::instance->GetDataString("test_time")).value_or(Utils::MIN_DATE_TIME);
    // The remainder is taken before the conversion, because the span since MIN_DATE_TIME could be
    // too large for an int. A span of 107 seconds gives 47, and 7 is logged.
    const int seconds = ToInt(std::fmod(Time::Wall() - then, 60));
    Log::Info("{}", seconds % 10);
}

void SettingsWindowCtrl::OnClickUnlockBomberButton() {
    LocalStore::instance->HireTroop(Data::SceneItemIDs::BOMBER, true);
}

}  // namespace tarnholt
