#pragma once

#include "engine/base/color.h"
#include "ui/framework/closable_window_ctrl.h"
#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

class DefaultButtonCtrl;

struct SettingsWindowOptions : ClosableWindowOptions {};

/// The sound switches, the language list and the ways to the game's makers; outside production also a panel of
/// developer operations.
class SettingsWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<SettingsWindowCtrl> instance;
    static SettingsWindowCtrl& Build(GameObject& root);

    /// Exactly one of the two shows.
    GameObject* MainContainer = nullptr;
    GameObject* LanguageContainer = nullptr;
    GameObject* LoginOptions = nullptr;
    GameObject* LocalizationOptions = nullptr;
    /// The developer area.
    GameObject* RightContainer = nullptr;
    DefaultButtonCtrl* SoundEffectsButton = nullptr;
    DefaultButtonCtrl* MusicButton = nullptr;
    DefaultButtonCtrl* GPGSignInButton = nullptr;
    GameObject* CloudButton = nullptr;
    GameObject* MediationButton = nullptr;
    DataListComponentCtrl* LanguageDataListComponent = nullptr;
    RowTemplate LanguageItemButton;

    void SetOptions(WindowOptions newOptions) override;
    /// From the language list it only returns to the main view.
    void OnClickBackButton() override;

    void OnClickSoundEffectsButton();
    void OnClickMusicButton();
    void OnClickGPGSignInButton();
    void OnClickLanguageButton();
    void OnSelectLanguage(int languageIndex);
    void OnClickPrivacyPolicyButton();
    void OnClickFeedbackButton();

    // The developer area
    void OnClickCloudButton();
    void OnClickMediationButton();
    void OnClickResetButton();
    void OnClickSaveButton();
    void OnClickRestartAppButton();
    void OnClickSimulateButton();
    void OnClickTest2Button();
    void OnClickUnlockBomberButton();

private:
    void OnCreate() override;
    void _RefreshToggle(DefaultButtonCtrl& button, bool isOn) const;
    void _RefreshSignInButton();
    void _ShowLanguages(bool isTrue);

    /// Of a switch that is on.
    Color _buttonColor;
};

}  // namespace tarnholt
