#pragma once

#include <gmock/gmock.h>

#include <array>

#include "battle/controller/scene_controller.h"
#include "battle/units/scene_item_attack_helper_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "support/core_test.h"

namespace tarnholt {

namespace Id = Data::SceneItemIDs;

/// A running battle with nobody in it: no truck to shoot at, no garrisons and no enemy AI, on a level path with four
/// trenches. A test defines the items it needs, so that tuning the game never breaks it.
class FieldTest : public CoreTest {
protected:
    using Unit = Handle<SceneItemBaseCtrl>;

    /// Stands still and takes hits.
    static constexpr int DUMMY = Id::CZECH_HEDGEHOG;
    static constexpr int HEALTH = 1000;
    static constexpr std::array<float, 4> TRENCHES{4, 8, 12, 16};
    static constexpr float PATH_END = 20;

    FieldTest() { useShippedDefinitions = true; }
    void SetUp() override;

    static SceneController& Scene() { return *SceneController::instance; }

    static Data::SceneItemData& Edit(int itemId);
    /// Makes the item a dummy that keeps only its figure.
    static Data::SceneItemData& Define(int itemId);
    /// Fires once; the reload outlasts any test.
    static Data::SceneItemData& DefineWeapon(int itemId, int hitPoints, float range);
    static Data::SceneItemData& DefineWalker(int itemId);
    /// Flies at 5 units a second, on an arc 2 high.
    static Data::ProjectileItemData& DefineShell();

    static Unit Place(int itemId, float x, bool enemy) { return Scene().AddSceneItem(itemId, {}, enemy, {x, 0, 0}); }
    static Unit User(int itemId, float x) { return Place(itemId, x, false); }
    static Unit Enemy(int itemId, float x) { return Place(itemId, x, true); }
    static void ClearField();

    static int DamageOf(const Unit& unit) { return HEALTH - unit->healthPoints; }
    static bool IsOnField(const Unit& unit) { return unit && unit->IsRunning(); }
    /// The active objects of that name.
    std::vector<GameObject*> Showing(std::string_view name);
};

}  // namespace tarnholt
