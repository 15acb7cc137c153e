#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/definitions/custom_dictionary.h"
#include "core/enums.h"
#include "engine/base/color.h"

namespace tarnholt {

class GameObject;

/// What the battle and its lessons ask of the windows. The UI facade implements it and hands itself to
/// SceneController::AttachScreens. The answers given here are those of a game that has no windows.
class BattleScreens {
public:
    virtual ~BattleScreens() = default;

    virtual void ShowLoginWindow() {}
    virtual void ShowMainMenuWindow() {}
    /// Does nothing when there is no main menu.
    virtual void RefreshMainMenu() {}

    virtual Color GetSkinColor(Data::SkinColor /*skin*/) const { return WHITE; }

    /// The window starts the battle, by SceneController::OnMissionLoaded.
    virtual void ShowMissionLoadingWindow(int /*mission*/) {}
    /// Opens the HUD and hides the menus' background.
    virtual void OnMissionLoaded() {}
    /// Closes the HUD and shows the menus' background.
    virtual void OnMissionUnloaded() {}
    virtual void ShowResultWindow(bool /*victory*/) {}

    /// The window ends by SceneController::CreditRewards. What it never credits is offered again at the next start.
    virtual void ShowCollectRewardsWindow(const RewardTable& /*earnedRewards*/, const RewardTable& /*earnedGifts*/) {}
    virtual void ShowCrateOpenWindow(int /*crateId*/, int /*count*/) {}
    virtual void ShowNewRankWindow(int /*level*/) {}

    virtual void ShowMessageWindow(const std::string& /*message*/, float /*time*/) {}
    virtual void ShowMessageLog(const std::string& /*message*/, Color /*color*/, bool /*topPriority*/) {}

    /// The troops window, the campaign map or the truck window is on screen: a shortage there leads to the shop.
    virtual bool IsSpendingWindowOpen() const { return false; }
    virtual bool IsTroopsWindowMiniOpen() const { return false; }
    /// Closes the shop if it is open in its popup form, and says whether it was.
    virtual bool CloseInternalPurchaseWindow() { return false; }
    virtual void ShowInternalPurchaseWindow(const std::vector<int>& /*includedShopSets*/) {}
    virtual void ShowShopWindow(int /*focusItemId*/, const std::string& /*fromWindow*/) {}

    /// The window pauses the battle; when it closes it resumes the battle and then calls onClose.
    virtual void ShowTutorialWindow(const std::string& /*caption*/, const std::string& /*description*/,
                                    const std::string& /*imageName*/, std::function<void()> onClose) {
        onClose();
    }
    virtual void ShowTutorialMessageWindow(const std::string& /*message*/, float /*delay*/) {}
    virtual void CloseTutorialMessageWindow() {}
    virtual void ShowTutorialArrow(GameObject& /*target*/, float /*angle*/) {}
    virtual void HideTutorialArrow() {}
    /// The two steps of the lesson on upgrades. Each does nothing when its window does not exist.
    virtual void PlayMainMenuUpgradesTutorial() {}
    virtual void PlayTroopsUpgradesTutorial() {}
};

}  // namespace tarnholt
