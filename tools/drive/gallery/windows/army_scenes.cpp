#include <fmt/core.h>

#include "battle/controller/scene_controller.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "drive/gallery/window_scenes.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;

constexpr int STEAM_WAGON = 730;
constexpr int HALF_TRACK = 732;
constexpr int TOP_LEVEL = 15;

void Muster() {
    LocalStore& store = *LocalStore::instance;
    for (const int unit : {OFFICER, MACHINEGUNGUY, FLAMETHROWER, GRANADE}) store.HireTroop(unit, true);
    store.SetItemLevel(SOLDIER, 2);
    store.SetItemLevel(OFFICER, 3);
    store.SetItemLevel(FLAMETHROWER, TOP_LEVEL);
    store.SetBoosterLevel(Data::BoosterPackItemIDs::ATTACK_2X, 4);
}

auto Tapping(std::vector<std::string> controls) {
    return [controls](Driver& driver) {
        Muster();
        for (const std::string& control : controls) {
            driver.Tap(control);
            driver.Wait(0.4);
        }
    };
}

std::string Card(int itemId) { return fmt::format("UnitItemButton_{}", itemId); }

void EditDeck(Driver& driver) {
    Muster();
    driver.Tap("MissionsButton");
    WindowController::instance->CloseAllWindows();
    UIController::instance->ShowDeckWindow(27, Data::LocationType::LOCATION_1);
}

void EditDeckWithOffers(Driver& driver) {
    SceneController::instance->slotUnlockedByAds = SceneController::instance->slotUnlockedByPurchase = false;
    EditDeck(driver);
}

void HireFromDeck(Driver& driver) {
    EditDeck(driver);
    driver.Tap(fmt::format("DeckUnitItem_{}", SNIPER));
}

}  // namespace

WindowScenes ArmyScenes() {
    return {
        {"troops", Tapping({"TroopsButton"})},
        {"troops_first_upgrade", Tapping({"TroopsButton"}), {{"tutorial_tooltip_units_upgrade_button", 0}}},
        {"troops_hire", Tapping({"TroopsButton", Card(COMMANDO)})},
        {"troops_rank_gate", Tapping({"TroopsButton", Card(OFFICER)})},
        {"troops_top_level", Tapping({"TroopsButton", Card(FLAMETHROWER)})},
        {"troops_locked", Tapping({"TroopsButton", Card(MARK_V)})},
        {"troops_support", Tapping({"TroopsButton", Card(GRANADE)})},
        {"troops_deck", Tapping({"TroopsButton", "DeckButton"})},
        {"troops_boosters", Tapping({"TroopsButton", "BoostersButton"})},
        {"troops_mini", HireFromDeck},
        {"deck", EditDeck},
        {"deck_slot_offers", EditDeckWithOffers},
        {"truck", Tapping({"TruckButton", Card(STEAM_WAGON), "SkinButton"})},
        {"truck_locked", Tapping({"TruckButton", Card(HALF_TRACK)})},
    };
}

}  // namespace tarnholt
