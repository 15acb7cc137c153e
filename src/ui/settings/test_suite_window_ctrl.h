#pragma once

#include <string>
#include <vector>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

/// Where an ad service's own test suite would be started in development. None is attached, so it shows nothing and
/// leaves again, which lets the next queued window come.
class TestSuiteWindowCtrl : public ClosableWindowCtrl {
public:
    static TestSuiteWindowCtrl& Build(GameObject& root) { return root.Add<TestSuiteWindowCtrl>(); }

    std::vector<std::string> testDeviceIds;

    void ShowMediationTestSuite() {}
    void HandleMediationTestSuiteDismissed();

private:
    void OnStart() override;
};

}  // namespace tarnholt
