/*
 * Sets up a headless engine with the battle scene, loads one mission and runs it until the field
 * is busy. Each Step advances the engine and then sends in as many units as each side lacks; a
 * killed unit only raises its side's count. Deaths during the engine's step are therefore made
 * good before the same Step returns. The counting methods read the live units of both sides
 * through SceneController.
 */
#include "endless_battle.h"

#include <algorithm>

#include "battle/battle_scene.h"
#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_attack_helper_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_walk_helper_ctrl.h"
#include "core/config.h"
#include "core/sound/sound_controller.h"
#include "engine/platform/assets.h"
#include "engine/render/camera.h"

namespace tarnholt {

namespace {

namespace Id = Data::SceneItemIDs;

/// It has trenches that lie 8 units apart.
constexpr int MISSION = 81;
// Both distances stay below 4, half the gap between the trenches, so units start inside it. With
// the middle at x = 10, the player's start from 6.1 to 7.5 and the enemy's from 12.5 to 13.9.
constexpr float NEAREST_START = 2.5f;
constexpr float FARTHEST_START = 3.9f;
constexpr int WARM_UP_FRAMES = 15 * 60;
// Repeats act as weights: five of the ten entries are SOLDIER, so an even pick makes about half of
// each army soldiers.
constexpr std::array ARMY{Id::SOLDIER, Id::SOLDIER,      Id::SOLDIER,      Id::SOLDIER,          Id::SOLDIER,
                          Id::OFFICER, Id::STROMTROOPER, Id::FLAMETHROWER, Id::GRANADE_INFANTRY, Id::COMMANDO};

template <typename Predicate>
int CountUnits(Predicate counts) {
    const SceneController& scene = *SceneController::instance;
    return static_cast<int>(std::ranges::count_if(scene.userUnitsPooler.LiveUnits(), counts) +
                            std::ranges::count_if(scene.enemyUnitsPooler.LiveUnits(), counts));
}

}  // namespace

// An odd unit goes to the enemy: 7 gives 3 and 4. Nobody is sent until the first Step.
EndlessBattle::EndlessBattle(int units) : _missing{units / 2, units - units / 2} {
    _engine = std::make_unique<Engine>(EngineOptions{
        .assetsFolder = Assets::DefaultFolder(), .dataFolder = _dataFolder.path, .screen = {.headless = true}});
    __Config::Load();
    __Config::noEnemyMode = true;
    _items.LoadConfigs(Assets::instance->ReadText("definitions.json"));
    _store = std::make_unique<LocalStore>();
    _store->LoadUserData();
    _store->SetWins(Data::LocationType::LOCATION_1, 1);
    _engine->Root().AddChild("Sound").Add<SoundController>().Init();
    _engine->Root().Instantiate("Main", AddBattle);

    // Needs the battle's singletons, and has to set _middle before the first Step places units
    // around it.
    _LoadMission();
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) Step();
}

// Members are destroyed in reverse order, so the engine goes before the store, the items and the
// data folder.
EndlessBattle::~EndlessBattle() = default;

void EndlessBattle::_LoadMission() {
    SceneController& scene = *SceneController::instance;
    scene.Init();
    scene.LoadCampaign(MISSION);

    // Finds the middle of the widest gap; the first of equals wins. Trenches at x = 0, 3, 11 and
    // 19 have gaps of 3, 8 and 8, so the middle is 11 - 4 = 7. With fewer than two trenches
    // _middle stays at zero.
    const std::vector<Vec3>& trenches = scene.stage->WaypointsHelper->Trenches;
    float widest = 0;
    for (size_t i = 1; i < trenches.size(); ++i) {
        if (trenches[i].x - trenches[i - 1].x <= widest) continue;
        widest = trenches[i].x - trenches[i - 1].x;
        _middle = scene.stage->WaypointsHelper->StartPoint;
        _middle.x = trenches[i].x - widest / 2;
    }
    CameraController::instance->OnMissionLoaded();
    CameraController::instance->MainCamera->Object().position.x = _middle.x;
    scene.OnUpdateScenePan();
}

void EndlessBattle::Step() {
    _engine->Step();
    for (const bool enemy : {false, true}) {
        // The count is cleared before the loop, so a death reported while units are being sent is
        // kept for the next Step.
        for (int count = std::exchange(_missing[enemy], 0); count > 0; --count) _SendUnit(enemy);
    }
}

void EndlessBattle::_SendUnit(bool enemy) {
    SceneController& scene = *SceneController::instance;
    const float distance = _random.Float(NEAREST_START, FARTHEST_START);
    const Vec3 start = _middle + Vec3{enemy ? distance : -distance, 0, 0};
    SceneItemBaseCtrl& unit = *scene.AddSceneItem(_random.Pick(ARMY), {}, enemy, start);
    // With even sides the front stays where it is.
    unit.initialShieldEnded = true;
    unit.WalkHelper->StartWalk();
    unit.OnItemKilledEvent.Connect(&scene, [this, enemy] { ++_missing[enemy]; });
}

int EndlessBattle::CountLive() const {
    return CountUnits([](const SceneItemBaseCtrl* unit) { return unit->itemData->isWalkable; });
}

int EndlessBattle::CountWalking() const {
    return CountUnits([](const SceneItemBaseCtrl* unit) { return unit->WalkHelper->walkStarted; });
}

int EndlessBattle::CountFiring() const {
    return CountUnits([](const SceneItemBaseCtrl* unit) { return unit->AttackHelper->isAttacking; });
}

bool EndlessBattle::IsRunning() const { return SceneController::instance->IsWarRunning(); }

}  // namespace tarnholt
