/*
 * Sets up a battle on a plain path and offers helpers that rewrite item definitions and look up
 * what is on show. SetUp instantiates the battle, then initialises and loads it, and only then
 * replaces the loaded path. The Define helpers reset a shared definition before they fill it, so a
 * test's own changes go after them.
 */
#include "field_test.h"

#include "battle/battle_scene.h"
#include "battle/stage/stage_item_base_ctrl.h"

namespace tarnholt {

namespace {

void CollectActive(GameObject& object, std::string_view name, std::vector<GameObject*>& found) {
    // Skips the children as well, since nothing below an inactive object is shown.
    if (!object.IsActiveSelf()) return;
    if (object.name == name) found.push_back(&object);
    for (const auto& child : object.Children()) CollectActive(*child, name, found);
}

}  // namespace

void FieldTest::SetUp() {
    CoreTest::SetUp();
    __Config::noEnemyMode = true;
    store->SetWins(Data::LocationType::LOCATION_1, 1);
    Define(DUMMY);
    Root().Instantiate("Main", AddBattle);
    Scene().Init();
    Scene().LoadCampaign(4);

    StageItemBaseCtrl& stage = *Scene().stage;
    WaypointsHelperCtrl& path = *stage.WaypointsHelper;
    path.Points.clear();
    path.Trenches.clear();
    path.CreateWP({0, 0, 0}, false);
    // Each trench is a dip of three points, for example 3.8, 4 and 4.2, with the middle one 0.3
    // down and marked as the trench.
    for (const float x : TRENCHES) {
        path.CreateWP({x - 0.2f, 0, 0}, false);
        path.CreateWP({x, -0.3f, 0}, true);
        path.CreateWP({x + 0.2f, 0, 0}, false);
    }
    path.CreateWP({PATH_END, 0, 0}, false);
    // One past the last trench's index, so none counts as the enemy's.
    stage.occuppiedTrenchEnemy = stage.temporaryOpenedTrenchEnemy = stage.TrenchCount();
    // Sends the truck home before it has set out.
    stage.StopAllSequences();
    Wait(2);
}

Data::SceneItemData& FieldTest::Edit(int itemId) {
    return const_cast<Data::SceneItemData&>(*Items::instance->GetSceneItemById(itemId));
}

Data::SceneItemData& FieldTest::Define(int itemId) {
    Data::SceneItemData& item = Edit(itemId);
    // Everything not named here falls back to its default; the figure is read before the item is
    // overwritten.
    item = {.itemId = itemId, .renderData = item.renderData};
    // Equal ends, so that a unit's level does not change its health.
    item.healthPoints = item.healthPointsMax = HEALTH;
    item.isAttackableByUnits = item.isAttackableByGas = item.destroyAfterKill = true;
    return item;
}

Data::SceneItemData& FieldTest::DefineWeapon(int itemId, int hitPoints, float range) {
    Data::SceneItemData& item = Define(itemId);
    item.hitPoints = item.hitPointsMax = hitPoints;
    item.attackRange = item.attackRangeMax = range;
    item.hitSpeed = 1000;
    return item;
}

Data::SceneItemData& FieldTest::DefineWalker(int itemId) {
    Data::SceneItemData& item = Define(itemId);
    item.isWalkable = item.runAndHit = item.crossBorder = true;
    item.speed = 4;
    return item;
}

Data::ProjectileItemData& FieldTest::DefineShell() {
    // The first projectile each time, so a second call resets the same shell.
    auto& shell = const_cast<Data::ProjectileItemData&>(Items::instance->GetAllProjectileItems().front());
    shell = {.itemId = shell.itemId, .prefabName = shell.prefabName, .height = 2, .speed = 5};
    shell.alignWithDirection = true;
    return shell;
}

void FieldTest::ClearField() {
    for (const SceneItemPooler* pool : {&Scene().userUnitsPooler, &Scene().enemyUnitsPooler}) {
        // Unload takes a unit away without counting it as a death.
        for (SceneItemBaseCtrl* unit : pool->pooledItems) unit->Unload();
    }
}

std::vector<GameObject*> FieldTest::Showing(std::string_view name) {
    std::vector<GameObject*> found;
    CollectActive(Root(), name, found);
    return found;
}

}  // namespace tarnholt
