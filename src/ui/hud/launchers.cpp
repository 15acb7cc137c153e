/*
 * Opens and closes the battle's windows as a mission comes and goes, and builds the small HUD
 * entries that other code asks for by parent. The overlay is reached through its static instance,
 * which exists only once the window has been shown, so callers outside the loading step test it
 * first.
 */
#include "battle/units/scene_item_base_ctrl.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/booster_pack_item_ctrl.h"
#include "ui/hud/booster_pack_purchase_window_ctrl.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/hud/message_log_item_ctrl.h"

namespace tarnholt {

void UIController::ShowGameOverlayWindow() {
    _Show({"GameOverlayWindow", GameOverlayWindowCtrl::Build}, MakeOptions(Show::PLAIN, "game_overlay_window"));
}

void UIController::ShowBoosterPackPurchaseWindow(int itemId, Callback OnSuccess) {
    const auto options = MakeOptions<BoosterPackPurchaseWindowOptions>(Show::PLAIN, "boster_pack_purchase_window");
    options->itemId = itemId;
    options->OnSuccess = std::move(OnSuccess);
    _Show({"BoosterPackPurchaseWindow", BoosterPackPurchaseWindowCtrl::Build}, options);
}

void UIController::OnMissionLoaded() {
    ShowGameOverlayWindow();
    // Relies on the line above: the instance is used without a test, so the overlay has to be
    // shown before it hears of the mission.
    GameOverlayWindowCtrl::instance->OnMissionLoaded();
    BG->SetActive(false);
}

void UIController::OnMissionUnloaded() {
    if (GameOverlayWindowCtrl::instance) GameOverlayWindowCtrl::instance->Close();
    // The offer of a booster belongs to the battle: left open, it would lie over the menus and take their taps.
    if (auto* offer = WindowController::instance->FindOpenWindow("BoosterPackPurchaseWindow")) offer->Close();
    BG->SetActive(true);
}

void UIController::OnUnitReachedTrench(SceneItemBaseCtrl& unit) {
    const auto& hud = GameOverlayWindowCtrl::instance;
    // Units without runAndHit bring up no sign when they reach a trench, and neither does a unit
    // arriving while there is no overlay.
    if (hud && unit.itemData->runAndHit) hud->ShowTrenchActionButton(unit.currentTrenchIndex);
}

GameObject& UIController::CreateBoosterPackItem(GameObject& parent, int itemId, int count) {
    auto& button = parent.Instantiate("BoosterPackItem_" + std::to_string(itemId), BoosterPackItemCtrl::Build);
    button.SetData({itemId, count});
    return button.Object();
}

GameObject& UIController::CreateMessageLogItem(GameObject& parent, const std::string& message, Color color) {
    auto& line = parent.Instantiate("MessageLogItem", MessageLogItemCtrl::Build);
    line.SetMessage(message, color);
    return line.Object();
}

}  // namespace tarnholt
