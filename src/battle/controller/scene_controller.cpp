/*
 * Sets up the battle controller, chooses the first screen, pauses the game and switches the
 * stage's background. OnCreate publishes the instance and OnStart connects the camera's pan to the
 * parallax. Init creates the backgrounds, pools and reward ledger before any screen opens. Update
 * only serves the test keys of development builds.
 */
#include "battle/controller/scene_controller.h"

#include "battle/ambience/scenery.h"
#include "battle/ambience/stage_item_bg_prefab_ctrl.h"
#include "battle/camera/camera_controller.h"
#include "battle/controller/battle_pools.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/tutorial/tutorial_controller.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "engine/input/input.h"

namespace tarnholt {

namespace {

constexpr int FIRST_INSTANCE_ID = 100000;
constexpr std::string_view DEFAULT_BACKGROUND = "BG_2";

}  // namespace

// BattlePools is only declared in the header, so the constructor and the destructor have to be
// defined here, where the type is complete.
SceneController::SceneController() : _pools(std::make_unique<BattlePools>()) {}

SceneController::~SceneController() = default;

void SceneController::OnCreate() { instance = this; }

void SceneController::OnStart() {
    CameraController::instance->OnUpdateScenePan.Connect(this, &SceneController::OnUpdateScenePan);
}

void SceneController::OnDestroy() {
    if (isOnMultiplayerMode) Versus().DestroyQuickGame();
}

void SceneController::Update() {
    if (!__Config::IsDevelopment()) return;
    const Input& input = *Input::instance;
    if (input.WasPressed(Key::A) && warStarted) StartBoosterReinforcement();
    if (input.WasPressed(Key::B)) TutorialController::instance->_PlayTutorialUpgrades();
    // A battle that is still loading has no HUD yet, and it would open over the result; a paused one would leave
    // its pause window, and the pause, behind it.
    if (input.WasPressed(Key::V) && _isMissionLoaded && !isPaused) Victory();
}

void SceneController::Init() {
    _instanceIdCounter = FIRST_INSTANCE_ID;
    for (const auto& background : BackgroundTemplates()) background.Instantiate(*StageItemBGContainer, false).Init();
    _InitPools();
    // Has to come before CheckAndUpdateEarnedRewards below, which hands out the rewards that were
    // saved and not yet credited.
    _ledger.Load();
    // A lock that is switched off in the item definitions counts as already opened.
    slotUnlockedByAds = !Items::instance->slotLockWithAdsAvailable;
    slotUnlockedByPurchase = !Items::instance->slotLockWithCoinsAvailable;

    _OpenFirstScreen();
    CheckFuel();
    CheckAndUpdateEarnedRewards();
}

void SceneController::_OpenFirstScreen() {
    // Both signs must be missing: a player with a win but no record of the intro still goes to the
    // menus.
    const bool isNewPlayer = !TutorialController::instance->IsTutorialPlayed(Data::TutorialIDs::INTRO) &&
                             LocalStore::instance->GetWins(Data::LocationType::LOCATION_1) <= 0;
    if (isNewPlayer) {
        LoadCampaign(1);
    } else if (__Config::inHouseServerEnabled) {
        Screens().ShowLoginWindow();
    } else {
        Screens().ShowMainMenuWindow();
    }
}

// Calls do not nest: a single Pause(false) resumes the game after however many Pause(true).
void SceneController::Pause(bool isTrue) {
    Time::SetScale(isTrue ? 0 : 1);
    isPaused = isTrue;
}

SceneController::EnemyStrength SceneController::GetEnemyStrength() const {
    if (!stage || currentMissionType == Data::MissionType::CHALLENGES) return {};
    // In a boss fight currentMission is the boss's id, not a level. Boss 3 with a stored level of
    // 5 gives 5, while campaign mission 12 gives 12.
    const int level = IsBossFight() ? LocalStore::instance->GetBossLevel(currentMission) : currentMission;
    return {level, static_cast<int>(stage->GetDifficulty())};
}

// An empty name selects the default background. A name that no child bears leaves the field
// without an active one.
void SceneController::ActivateStageItemBG(std::string_view name) {
    if (_activatedStageItemBG) _activatedStageItemBG->Object().SetActive(false);
    _activatedStageItemBG = nullptr;
    for (const auto& background : StageItemBGContainer->Children()) {
        if (background->name != (name.empty() ? DEFAULT_BACKGROUND : name)) continue;
        background->SetActive(true);
        _activatedStageItemBG = background->Get<StageItemBgPrefabCtrl>();
    }
    // Places the new background for the present camera position instead of waiting for the next
    // pan.
    OnUpdateScenePan();
}

void SceneController::OnUpdateScenePan() {
    if (_activatedStageItemBG) _activatedStageItemBG->UpdateParallaxEffect();
}

}  // namespace tarnholt
