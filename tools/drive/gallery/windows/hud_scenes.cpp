#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "drive/gallery/window_scenes.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/main_menu/main_menu_window_ctrl.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;

SceneController& Battle() { return *SceneController::instance; }

void FillDeck() {
    LocalStore& store = *LocalStore::instance;
    store.SetXp(Items::instance->GetAllPlayerLevelItems().back().requiredXP);
    for (const int itemId : {MACHINEGUNGUY, SNIPER, FLAMETHROWER, GAS, USER_ARTILLERY}) store.HireTroop(itemId, true);
}

void Fight(Driver& driver) {
    FillDeck();
    EnterBattle(driver, 14);
    Battle().SetCurrentCouragePoints(90);
    for (const char* button : {"ItemButton_56", "ItemButton_57", "ItemButton_58", "BoosterPackItem_106"})
        driver.Tap(button);
    driver.WaitUntil([] { return GameOverlayWindowCtrl::instance->GetTrenchActionButton(0); }, 20);
    Battle().SetCurrentRagePoints(8);
    driver.Tap("ItemButton_56");
}

void Aim(Driver& driver) {
    Fight(driver);
    driver.Tap("ItemButton_195");
    Battle().Hud().ShowTargetItem(true, Battle().GetDragRangeCenter() + Vec3(1.2f, 0, 0), true);
}

void FightInGas(Driver& driver) {
    Fight(driver);
    Battle().OnGasAttackStarted(true);
    Battle().Hud().ShowDialogue(*Battle().GetFrontUnitUser());
    Battle().CreateMoneyBonusItem(Battle().GetDragRangeCenter() + Vec3(1.5f, 0.3f, 0), [] {});
}

void FaceBoss(Driver& driver) {
    MainMenuWindowCtrl::instance->Close();
    Battle().LoadBoss(Items::instance->GetCatalog(Data::CatalogIDs::BOSSES).front());
    driver.WaitUntil([] { return WindowController::instance->FindOpenWindow("GameOverlayWindow"); }, 10);
    driver.Wait(1);
    Battle().Hud().ShowBossScope();
}

}  // namespace

WindowScenes HudScenes() {
    return {
        {"hud", Fight},
        {"hud_aiming", Aim},
        {"hud_gas", FightInGas},
        {"hud_boss", FaceBoss},
        {"hud_time_out",
         [](Driver& driver) {
             EnterBattle(driver, 3);
             Battle().Hud().OnTimeout();
         }},
        {"hud_development", Fight, {}, Data::ENVIRONMENT::DEVELOPMENT},
        {"hud_resized", Fight, {}, Data::ENVIRONMENT::PRODUCTION, PixelSize{900, 720}},
        {"hud_resized_tall", Fight, {}, Data::ENVIRONMENT::PRODUCTION, PixelSize{800, 1280}},
        {"booster_purchase", [](Driver&) { UIController::instance->ShowBoosterPackPurchaseWindow(0, {}); }},
    };
}

}  // namespace tarnholt
