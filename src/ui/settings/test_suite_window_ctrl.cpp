/*
 * Runs its whole course in OnStart: it fills testDeviceIds, calls the dismissal handler directly
 * without waiting for an event, and closes.
 */
#include "ui/settings/test_suite_window_ctrl.h"

#include "core/config.h"
#include "engine/platform/log.h"

namespace tarnholt {

void TestSuiteWindowCtrl::OnStart() {
    testDeviceIds = {__Config::TEST_DEVICE_ID, __Config::Setting("secondTestDeviceId")};
    ShowMediationTestSuite();
    HandleMediationTestSuiteDismissed();
    Close();
}

void TestSuiteWindowCtrl::HandleMediationTestSuiteDismissed() {
    Log::Info("HandleMediationTestSuiteDismissed event received");
}

}  // namespace tarnholt
