/*
 * Shows the state of sound, sign-in and language on the settings buttons and passes taps on to the
 * controllers that own that state. SetOptions brings the switches and the sign-in button up to
 * date, and the sound handlers change their controller first and then read it back. Which of the
 * two containers is active is the only record of the current view, and OnClickBackButton decides
 * by it.
 */
#include "ui/settings/settings_window_ctrl.h"

#include "core/config.h"
#include "core/localization/localization_controller.h"
#include "core/sound/sound_controller.h"
#include "core/utils/scene_utils.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "services/analytics/analytics_controller.h"
#include "services/cloud/game_services_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/settings/language_item_button_ctrl.h"
#include "ui/widgets/default_button_ctrl.h"

namespace tarnholt {
namespace {

constexpr Color OFF_COLOR{1, 0, 0, 1};
constexpr Color CONNECTED_COLOR{0, 1, 0, 1};
constexpr float MESSAGE_TIME = 2;

// Any status besides the two named ones reads "Connect", and so would a status added later.
const char* CaptionOf(ConnectionStatus status) {
    if (status == ConnectionStatus::CONNECTING) return "Connecting";
    return status == ConnectionStatus::CONNECTED ? "Connected" : "Connect";
}

}  // namespace

void SettingsWindowCtrl::OnCreate() {
    instance = this;
    // Taken before a refresh can paint the button with OFF_COLOR; read later, it could make red
    // the colour of "on".
    _buttonColor = SoundEffectsButton->Background->color;
    MediationButton->SetActive(__Config::IsDevelopment());
}

void SettingsWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    _RefreshToggle(*MusicButton, SoundController::instance->isMusicOn);
    _RefreshToggle(*SoundEffectsButton, SoundController::instance->isSoundEffectsOn);
    _RefreshSignInButton();
    RightContainer->SetActive(__Config::IsTestEnvironment());
    GPGSignInButton->Object().SetActive(true);
    // A window that is given options again starts from the main view, even if the language list
    // was showing.
    _ShowLanguages(false);
}

void SettingsWindowCtrl::_RefreshToggle(DefaultButtonCtrl& button, bool isOn) const {
    button.Background->color = isOn ? _buttonColor : OFF_COLOR;
    Utils::ChangeText(button.Text, isOn ? "On" : "Off");
}

void SettingsWindowCtrl::OnClickSoundEffectsButton() {
    SoundController& sound = *SoundController::instance;
    sound.SoundEffectsOn(!sound.isSoundEffectsOn);
    // Reads the flag back from the controller, so the button shows the state that was really
    // taken.
    _RefreshToggle(*SoundEffectsButton, sound.isSoundEffectsOn);
    // Switching off is tracked, switching on is not.
    if (!sound.isSoundEffectsOn) AnalyticsController::Track("sound_fx_off");
}

void SettingsWindowCtrl::OnClickMusicButton() {
    SoundController& sound = *SoundController::instance;
    sound.MusicOn(!sound.isMusicOn);
    _RefreshToggle(*MusicButton, sound.isMusicOn);
    if (!sound.isMusicOn) AnalyticsController::Track("music_button_off");
}

void SettingsWindowCtrl::_RefreshSignInButton() {
    LoginOptions->SetActive(false);
    LocalizationOptions->SetActive(true);
    const ConnectionStatus status = GameServicesController::instance->connectionStatus;
    // Only CONNECTED has a colour of its own; connecting and disconnected differ by caption alone.
    GPGSignInButton->Background->color = status == ConnectionStatus::CONNECTED ? CONNECTED_COLOR : _buttonColor;
    Utils::ChangeText(GPGSignInButton->Text, CaptionOf(status));
}

void SettingsWindowCtrl::OnClickGPGSignInButton() {
    GameServicesController& services = *GameServicesController::instance;
    // A tap during a running attempt is dropped, so it starts no second login or logout.
    if (services.connectionStatus == ConnectionStatus::CONNECTING) return;
    // The answer may come after the window is gone, hence the handle and its test. The open
    // parameter list lets one callback serve both Login and Logout.
    const auto refresh = [window = Handle<SettingsWindowCtrl>(this)](auto...) {
        if (window) window->_RefreshSignInButton();
    };
    services.connectionStatus == ConnectionStatus::CONNECTED ? services.Logout(refresh)
                                                             : services.Login(refresh, false);
    // Shows at once the status the call may already have set, such as "Connecting"; the callback
    // refreshes again later.
    _RefreshSignInButton();
}

void SettingsWindowCtrl::_ShowLanguages(bool isTrue) {
    MainContainer->SetActive(!isTrue);
    LanguageContainer->SetActive(isTrue);
}

void SettingsWindowCtrl::OnClickLanguageButton() {
    _ShowLanguages(true);
    DataListComponentOptions rows(LanguageItemButton);
    const int count = static_cast<int>(LocalizationController::instance->localizedLanguages.size());
    // The position in localizedLanguages is the language's identity throughout: it goes into the
    // row and comes back through OnSelectLanguage.
    for (int index = 0; index < count; ++index) rows.Add<LanguageItemButtonOptions>(index).languageindex = index;
    LanguageDataListComponent->SetData(rows);
}

void SettingsWindowCtrl::OnSelectLanguage(int languageIndex) {
    LocalizationController::instance->ChangeLanguage(languageIndex);
    // The list is showing at this point, so this leads back to the main view and leaves the window
    // open.
    OnClickBackButton();
}

void SettingsWindowCtrl::OnClickBackButton() {
    MainContainer->IsActiveSelf() ? ClosableWindowCtrl::OnClickBackButton() : _ShowLanguages(false);
}

void SettingsWindowCtrl::OnClickPrivacyPolicyButton() {
    if (!Platform::instance->OpenAddress(__Config::Setting("privacyPolicyLink"))) {
        UIController::instance->ShowMessageWindow("The page could not be opened.", MESSAGE_TIME);
    }
}

void SettingsWindowCtrl::OnClickFeedbackButton() {
    Close();
    UIController::instance->ShowFeedbackWindow();
}

}  // namespace tarnholt
