/*
 * Opens the settings window with a configured privacy link and checks that two taps on the
 * mediation button bring up no test suite window, and that the privacy button passes exactly the
 * configured address to the platform.
 */
#include "engine/platform/platform.h"
#include "engine/storage/json.h"
#include "support/ui_test.h"

namespace tarnholt {
namespace {

using SettingsTest = UiTest;

TEST_F(SettingsTest, TheAdTestBlocksNothingAndThePrivacyPageOpens) {
    __Config::Load(Data::ENVIRONMENT::DEVELOPMENT,
                   Json::Object({{"privacyPolicyLink", "https://maker.example/privacy"}}));
    Windows().FindOpenWindow("MainMenuWindow")->Close();
    Ui().ShowSettingsWindow();
    Settle();
    Click("MediationButton");
    Click("MediationButton");
    EXPECT_FALSE(Shown("TestSuiteWindow"));
    Click("PrivacyPolicyButton");
    EXPECT_EQ(Platform::instance->OpenedAddresses(), std::vector<std::string>{"https://maker.example/privacy"});
}

}  // namespace
}  // namespace tarnholt
