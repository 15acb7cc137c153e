#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ports/battle_screens.h"
#include "ui/framework/data_list_component_ctrl.h"
#include "ui/framework/window_controller.h"

namespace tarnholt {

class ArmatureUIPrefabCtrl;
class SceneItemBaseCtrl;
class Sprite;
class TutorialArrowCtrl;
struct PopupComponentOptions;

struct ResultWindowMultiplayerOptions : ClosableWindowOptions {
    bool victory = false;
};

/// The one place through which the rest of the game opens windows and reaches what they share. Each group of launchers
/// is defined beside its windows, in the launchers.cpp of the folder that is named above it.
class UIController : public Component, public BattleScreens {
public:
    using Callback = std::function<void()>;

    static inline Handle<UIController> instance;

    /// The landscape behind all menus; hidden during a battle.
    GameObject* BG = nullptr;
    GameObject* ConnectionLostComponent = nullptr;
    GameObject* MessageLogContainer = nullptr;
    GameObject* PopupOverlay = nullptr;
    GameObject* PopupBlocker = nullptr;

    Color couragePointsColor = Color::Hex(0xfbe49a);
    Color ragePointsColor = Color::Hex(0xff9a66);
    Color coinColor = Color::Hex(0xffd65c);
    Color fuelColor = Color::Hex(0xff9c8a);
    Color xpColor = Color::Hex(0x9ad8f5);
    /// By Data::SkinColor.
    std::array<Color, 4> skinColors{Color::Hex(0x6cc0b6), Color::Hex(0xffd04a), Color::Hex(0xe0503e),
                                    Color::Hex(0x5a8fe0)};

    /// What the last deck window was opened for.
    int lastSelectedMission = 0;
    Data::LocationType lastSelectedLocationType = Data::LocationType::LOCATION_1;

    /// Both are empty for what does not exist.
    static const Sprite* GetSpriteByName(std::string_view name);
    static Prefab<ArmatureUIPrefabCtrl> GetArmatureUIPrefabById(int id);
    Color GetSkinColor(Data::SkinColor skin) const override;
    /// The colour of an amount of coins, courage, rage or xp; that of all lettering for any other id.
    Color GetResourceColor(int itemId) const;

    void ShowMessageLog(const std::string& message, Color color, bool topPriority) override;
    /// A tap beside the box hides it.
    void ShowPopup(const PopupComponentOptions& data);
    void HidePopup();

    bool IsSpendingWindowOpen() const override;
    bool IsTroopsWindowMiniOpen() const override;

    // main_menu/
    void ShowMainMenuWindow() override;
    void RefreshMainMenu() override;
    void PlayMainMenuUpgradesTutorial() override;

    // notices/
    /// With a time of 0 it stays until it is closed.
    void ShowMessageWindow(const std::string& message, float time) override;
    void ShowAlertWindow(const std::string& title, const std::string& message, const std::string& button1String,
                         const std::string& button2String, Callback button1Callback, Callback button2Callback,
                         bool enableCloseButton);
    void ShowOverlayMessageWindow(const std::string& message);
    void ShowAdWindow(Callback callback);
    void ShowCompanyLogoWindow();

    // hud/
    void ShowGameOverlayWindow();
    void ShowBoosterPackPurchaseWindow(int itemId, Callback OnSuccess);
    void OnMissionLoaded() override;
    void OnMissionUnloaded() override;
    void OnUnitReachedTrench(SceneItemBaseCtrl& unit);
    /// Each makes its widget as the last child of `parent`.
    GameObject& CreateBoosterPackItem(GameObject& parent, int itemId, int count);
    GameObject& CreateMessageLogItem(GameObject& parent, const std::string& message, Color color);

    // tutorial/
    void ShowTutorialWindow(const std::string& caption, const std::string& description, const std::string& imageName,
                            Callback onClose) override;
    void ShowTutorialMessageWindow(const std::string& message, float delay) override;
    void CloseTutorialMessageWindow() override;
    void ShowTutorialArrow(GameObject& target, float angle) override;
    void HideTutorialArrow() override;

    // campaign/
    void ShowMissionsWindow();
    void ShowLocationsWindow();
    void ShowCampaignLobbyWindow(int mission, Data::LocationType locationType);
    void ShowMissionLoadingWindow(int mission) override;
    void ShowPauseWindow();
    void ShowResultWindow(bool victory) override;
    void ShowNewRankWindow(int level) override;

    // army/
    void ShowTroopsWindow(const std::string& fromWindow);
    void ShowTroopsWindowMini(int itemId);
    void ShowDeckWindow(int mission, Data::LocationType locationType);
    void ShowTruckWindow();
    void PlayTroopsUpgradesTutorial() override;
    /// For a popup that opens; does nothing unless the troops window shows.
    void HideTroopsPreview();

    // rewards/
    void ShowCollectRewardsWindow(const RewardTable& earnedRewards, const RewardTable& earnedGifts) override;
    void ShowCrateOpenWindow(int crateId, int count) override;
    void ShowDailyRewardsWindow();
    void ShowSpinWheelWindow(int spinWheelId);
    /// Over every window, on the popup layer.
    void ShowSpinWheelPrizeWindow(int itemId, int count);

    // shop/
    void ShowShopWindow(int focusItemId, const std::string& fromWindow) override;
    void ShowInternalPurchaseWindow(const std::vector<int>& includedShopSets) override;
    bool CloseInternalPurchaseWindow() override;
    void ShowPurchaseItemWindow(int shopItemId);
    /// Redraws the shop if it shows, and says whether it does.
    bool RefreshShopWindow();
    static RowTemplate GetShopItemTemplateByName(std::string_view name);

    // prompts/
    void ShowRateAppWindow();
    void ShowShareAppWindow();
    void ShowFuelRewardAdWindow();
    void ShowSocialMediaWindow();
    void ShowOtherGamesWindow(int otherGameId);
    void ShowFeedbackWindow();

    // settings/
    void ShowSettingsWindow();
    void ShowTestSuiteWindow();

    // profile/
    void ShowProfileWindow();
    void ShowLoginWindow() override;

    // The versus mode hands these templates down. Without its template a launcher does nothing.
    WindowTemplate MultiplayerWindow;
    WindowTemplate LocalGameWindow;
    WindowTemplate PVPWindow;
    WindowTemplate ResultWindowMultiplayer;
    void ShowMultiplayerWindow();
    void ShowLocalGameWindow();
    void ShowPVPWindow();
    void ShowMultiplayerResultWindow(bool victory);

private:
    void OnCreate() override;
    void Update() override;
    void _ListenToServices();

    static void _Show(const WindowTemplate& windowTemplate, WindowOptions options);

    Handle<TutorialArrowCtrl> _tutorialArrowInstance;
};

}  // namespace tarnholt
