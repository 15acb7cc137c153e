/*
 * Stages short fights and saves one picture of each. For every line-up that is wanted, ShootBattle
 * starts a Driver of its own, opens the level, aims the camera, sends in the two armies one after
 * the other and shoots just after setting off an explosion. Nothing checks what the units are
 * doing by then: the waits, in virtual seconds, decide what the picture shows.
 */
#include "drive/gallery/battle_pictures.h"

#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/stage/waypoints_helper_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_walk_helper_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "drive/driver.h"
#include "drive/gallery/gallery.h"
#include "drive/gallery/window_scenes.h"
#include "engine/render/camera.h"
#include "ui/main_menu/main_menu_window_ctrl.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;

struct Skirmish {
    std::string background;
    std::vector<int> player;
    std::vector<int> enemy;
};

const Skirmish SKIRMISHES[] = {
    {"BG_1", {SOLDIER, OFFICER, SOLDIER, SOLDIER, MACHINEGUNGUY}, {SOLDIER, SOLDIER, MARK_V, OFFICER, SOLDIER}},
    {"BG_2", {SOLDIER, GRANADE_INFANTRY, SOLDIER, SNIPER}, {FLAMETHROWER, SOLDIER, STROMTROOPER, SOLDIER}},
    {"BG_3", {MACHINEGUNGUY, SOLDIER, BAZOOKA, OFFICER}, {SOLDIER, M4_SHERMAN, SOLDIER, MACHINEGUNGUY}},
    {"BG_4", {COMMANDO, STROMTROOPER, SOLDIER, FLAMETHROWER}, {DOUBLE_FLAMETHROWER, OFFICER, SOLDIER, SOLDIER}},
    {"BG_5", {SOLDIER, MORTAR_INFANTRY, SOLDIER, M4_SHERMAN}, {BAZOOKA, SOLDIER, GRANADE_INFANTRY, SOLDIER}},
    {"BG_6", {STROMTROOPER, SOLDIER, MARK_V, COMMANDO}, {STROMTROOPER, MACHINEGUNGUY, PILLBOX, SOLDIER}},
};
const Skirmish BOSS_SKIRMISH{"boss", {SOLDIER, OFFICER, BAZOOKA, SOLDIER}, {SOLDIER, BOSS_GRUNT, SOLDIER}};

/// The earlier missions hold lessons.
constexpr int FIRST_PLAIN_MISSION = 12;
// The player's side has this long to reach the trench before the enemy is sent in.
constexpr double MANNING_TIME = 4;
constexpr double FIGHTING_TIME = 1.7;
constexpr double EXPLOSION_PEAK = 0.2;
/// Along the path from the trench.
constexpr float PLAYER_START = -0.5f, ENEMY_START = 2.9f, VIEW_CENTRE = 1.1f, SHELL_HOLE = 1.5f;
constexpr float RANK_GAP = 0.4f;

int FirstMissionOn(const std::string& background) {
    // Stops at the first number without a record, so missions must be numbered without a gap from
    // 12 on; the lowest match wins.
    for (int mission = FIRST_PLAIN_MISSION; const auto* record = Items::instance->GetMissionItem(mission); ++mission) {
        if (record->bgPrefabName == background) return mission;
    }
    throw DriveFailure("no mission shows " + background);
}

void StartBattle(Driver& driver, const Skirmish& skirmish) {
    // Has to come before the wait, which starts the game; from then on SetPreference throws.
    driver.SetPreference(Keys::TUTORIAL(Data::TutorialIDs::INTRO), 1);
    driver.Wait(1);
    if (MainMenuWindowCtrl::instance) MainMenuWindowCtrl::instance->Close();
    SceneController& scene = *SceneController::instance;
    // Told apart by address, so a copy of the boss line-up would be taken for a campaign one and
    // its background looked up among the missions.
    if (&skirmish == &BOSS_SKIRMISH) {
        scene.LoadBoss(Items::instance->GetAllBossItems().front().itemId);
    } else {
        scene.LoadCampaign(FirstMissionOn(skirmish.background));
    }
    WaitForBattle(driver);
}

void Deploy(const std::vector<int>& army, bool isEnemy, Vec3 at) {
    for (const int itemId : army) {
        SceneController::instance->AddSceneItem(itemId, {}, isEnemy, at)->WalkHelper->StartWalk();
        // Each unit starts behind the one before, away from the other army: the player's at -0.5,
        // -0.9, -1.3 from the trench, the enemy's at 2.9, 3.3, 3.7.
        at.x += isEnemy ? RANK_GAP : -RANK_GAP;
    }
}

void ShootBattle(const Gallery& gallery, const Skirmish& skirmish) {
    const std::string name = "battle_" + skirmish.background;
    if (!gallery.Wants(name)) return;
    Options options = gallery.options;
    options.scene = "MainScene";
    Driver driver(options);
    StartBattle(driver, skirmish);

    SceneController& scene = *SceneController::instance;
    const WaypointsHelperCtrl& path = *scene.stage->WaypointsHelper;
    // Places are counted along x from the first trench, at the height of the path's start.
    const auto onPath = [&path](float x) { return Vec3{path.Trenches.front().x + x, path.StartPoint.y, 0}; };
    Camera::main->Object().position.x = onPath(VIEW_CENTRE).x;
    // The camera was moved by hand, so whatever follows the pan has to be told.
    CameraController::instance->OnUpdateScenePan.Raise();

    Deploy(skirmish.player, false, onPath(PLAYER_START));
    driver.Wait(MANNING_TIME);
    Deploy(skirmish.enemy, true, onPath(ENEMY_START));
    driver.Wait(FIGHTING_TIME);
    scene.ShowParticle("ExplosionMedium", onPath(SHELL_HOLE), 0, -1);
    driver.Wait(EXPLOSION_PEAK);
    driver.SaveShot(gallery.folder / (name + ".png"));
}

}  // namespace

void ShootBattles(const Gallery& gallery) {
    for (const Skirmish& skirmish : SKIRMISHES) ShootBattle(gallery, skirmish);
    ShootBattle(gallery, BOSS_SKIRMISH);
}

}  // namespace tarnholt
