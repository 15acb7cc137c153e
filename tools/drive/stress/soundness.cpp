#include "drive/stress/soundness.h"

#include <fmt/core.h>

#include <set>

#include "battle/ai/ai_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/tutorial/tutorial_controller.h"
#include "core/store/preference_keys.h"
#include "drive/driver.h"
#include "drive/visible.h"
#include "ui/campaign/new_rank_window_ctrl.h"
#include "ui/framework/window_controller.h"
#include "ui/rewards/crate_open_window_ctrl.h"
#include "ui/shop/shop_ids.h"
#include "ui/shop/shop_window_ctrl.h"
#include "ui/widgets/default_button_ctrl.h"

namespace tarnholt {
namespace {

/// Each of these has the screen to itself.
const std::set<std::string, std::less<>> SCREENS{"MainMenuWindow",   "GameOverlayWindow", "MissionsWindow",
                                                 "TroopsWindow",     "TruckWindow",       "ResultWindow",
                                                 "MultiplayerWindow"};
/// Several of these may run side by side.
const std::set<std::string, std::less<>> REPEATABLE{"CollectRewardsWindow", "MessageWindow"};

void CheckBalance(std::string_view name, int amount) {
    if (amount < 0) throw DriveFailure(fmt::format("a negative balance: {} is {}", name, amount));
}

std::vector<const ClosableWindowCtrl*> OpenWindows() {
    std::vector<const ClosableWindowCtrl*> windows;
    for (const GameObject* layer : {WindowController::instance->Overlay, WindowController::instance->PopupOverlay}) {
        for (const auto& child : layer->Children()) {
            const auto* window = child->Get<ClosableWindowCtrl>();
            if (window && window->IsOpen()) windows.push_back(window);
        }
    }
    return windows;
}

/// An offer that the player cannot pay for, in the popup shop, opens a second popup with only the coins or only the
/// fuel over it, as the shop is meant to; a second such popup of the same kind would be one too many.
bool IsShortagePopup(const ClosableWindowCtrl& window) {
    const auto* shop = window.OptionsAs<ShopWindowOptions>();
    if (!shop || shop->includedShopSets.size() != 1) return false;
    const int set = shop->includedShopSets.front();
    return set == ShopSetIDs::COINS || set == ShopSetIDs::FUEL;
}

/// The name under which a window counts as open twice. Each promotion has a window of its own, and two rewards that
/// are collected one after the other may each promote the player.
std::string KindOf(const ClosableWindowCtrl& window) {
    const std::string& name = window.Object().name;
    if (IsShortagePopup(window)) {
        return fmt::format("{} of set {}", name, window.OptionsAs<ShopWindowOptions>()->includedShopSets.front());
    }
    if (const auto* promotion = window.OptionsAs<NewLevelWindowOptions>()) {
        return fmt::format("{} of rank {}", name, promotion->level);
    }
    return name;
}

bool Reacts(const std::string& name) {
    const std::vector<const GameObject*> found = FindVisible(name);
    const Handle<DefaultButtonCtrl>& only = DefaultButtonCtrl::filter;
    return !found.empty() && TapPoint(*found.front()) && !(only && only->IsRunning());
}

}  // namespace

void CheckBalances() {
    if (!SceneController::instance) return;
    for (const std::string_view key : {Keys::COINS, Keys::CASH, Keys::FUEL, Keys::XP}) {
        CheckBalance(key, Preferences::instance->GetInt(key));
    }
    CheckBalance("courage", SceneController::instance->currentCouragePoints());
    CheckBalance("rage", SceneController::instance->currentRagePoints());
    CheckBalance("the enemy's courage", AIController::instance->currentCouragePoints);
    CheckBalance("the enemy's rage", AIController::instance->currentRagePoints);
}

std::string FindDisorder() {
    if (!WindowController::instance) return {};
    std::set<std::string> seen;
    std::string screen;
    for (const ClosableWindowCtrl* window : OpenWindows()) {
        const std::string& name = window->Object().name;
        if (!seen.insert(KindOf(*window)).second && !REPEATABLE.contains(name)) return name + " is open twice";
        if (!SCREENS.contains(name)) continue;
        if (!screen.empty()) return fmt::format("{} is open over {}", name, screen);
        screen = name;
    }
    const SceneController& battle = *SceneController::instance;
    if (screen == "MainMenuWindow" && battle.warStarted) return "the main menu is open over a battle";
    if (screen == "GameOverlayWindow" && !battle.IsWarRunning()) return "the HUD is open without a battle";
    if (battle.isPaused && !battle.warStarted) return "the game is paused outside a battle";
    return {};
}

bool IsInBattle() {
    return SceneController::instance && SceneController::instance->IsWarRunning() && Time::Scale() > 0;
}

bool IsHome() {
    if (!IsInBattle()) return Time::Scale() > 0 && Reacts("MainMenuWindow/MissionsButton");
    return !TutorialController::instance->isTutorialPlaying && (Reacts("PauseButton") || Reacts("ExitGameButton"));
}

int CratesLeft() {
    const Handle<CrateOpenWindowCtrl>& crates = CrateOpenWindowCtrl::instance;
    return crates && crates->IsOpen() ? crates->CratesLeft() : 0;
}

int LessonEnemiesLeft() {
    const bool isLesson = IsInBattle() && TutorialController::instance->isTutorialPlaying;
    return isLesson ? static_cast<int>(SceneController::instance->enemyUnitsPooler.LiveUnits().size()) : 0;
}

}  // namespace tarnholt
