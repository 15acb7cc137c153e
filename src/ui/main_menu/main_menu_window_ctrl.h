#pragma once

#include "engine/base/signal.h"
#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Image;
class Label;
class NotifyButtonCtrl;

/// The hub of the game: the player's profile, and the way to everything else. Its buttons appear as the player wins
/// missions, and those of the prompts go once they have been used.
class MainMenuWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<MainMenuWindowCtrl> instance;
    static MainMenuWindowCtrl& Build(GameObject& root);

    static bool IsShopUnlocked();

    GameObject* MissionsButton = nullptr;
    NotifyButtonCtrl* DailyRewardsButton = nullptr;
    NotifyButtonCtrl* TroopsButton = nullptr;
    NotifyButtonCtrl* TruckButton = nullptr;
    GameObject* ShopButton = nullptr;
    GameObject* SpinWheelButton = nullptr;
    GameObject* LocationsButton = nullptr;
    GameObject* MultiplayerButton = nullptr;
    GameObject* PVPButton = nullptr;
    GameObject* RateButton = nullptr;
    GameObject* ShareButton = nullptr;
    GameObject* SocialMediaButton = nullptr;
    GameObject* OtherGamesButton = nullptr;
    NotifyButtonCtrl* FuelRewardAdButton = nullptr;
    GameObject* GPGLoginButton = nullptr;
    GameObject* LeaderboardButton = nullptr;
    Label* NicknameText = nullptr;
    Label* RankLabel = nullptr;
    Label* RankText = nullptr;
    Image* AvatarImage = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void Refresh();
    void RefreshUserProfile();
    void RefreshDailyRewards();
    void RefreshOtherGamesButton();

    /// The lesson on upgrades: points at the troops button, and lets no other react.
    void PlayUpgradesTutorial();
    void OnClickToopsButtonListener();

    void OnClickMissionsButton();
    void OnClickLocationsButton();
    void OnClickMultiplayerButton();
    void OnClickProfilePanel();
    void OnClickShopButton();
    void OnClickSpinWheelButton();
    void OnClickTroopsButton();
    void OnClickTruckButton();
    void OnClickDailyRewardsButton();
    void OnClickSettingsButton();
    void OnClickRateButton();
    void OnClickShareButton();
    void OnClickFuelRewardAdButton();
    void OnClickPVPWindow();
    void OnClickSocialMediaButton();
    void OnClickOtherGamesButton();
    void OnClickGPGLoginButton();
    void OnClickLeaderboardButton();
    void OnClickAdButton();

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
    void _RefreshFeatures();
    void _RefreshPrompts();
    void _StopPointing();

    Connection _lessonListener = Connection::NONE;
};

}  // namespace tarnholt
