#include "ui/campaign/mission_loading_window_ctrl.h"

#include <array>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "ui/campaign/campaign_art.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/framework/ui_controller.h"
#include "ui/widgets/armature_ui_prefab_ctrl.h"
#include "ui/widgets/progress_panel_ctrl.h"

namespace tarnholt {
namespace {

constexpr std::array PROGRESS_STEPS{0.f, 0.2f, 0.5f, 0.8f, 0.9f};
constexpr float STEP_TIME = 0.5f;

}  // namespace

void MissionLoadingWindowCtrl::SetOptions(WindowOptions newOptions) {
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    Init();
}

void MissionLoadingWindowCtrl::Init() {
    const SceneController& battle = *SceneController::instance;
    for (GameObject* part : {BorderPanel, ArmatureUIPrefabPlaceHolder, BossContainer}) {
        part->SetActive(battle.IsBossFight());
    }
    PlaceText->Object().SetActive(!battle.IsBossFight());
    const auto* shown = OptionsAs<MissionLoadingWindowOptions>();
    if (shown && battle.currentMissionType == Data::MissionType::CAMPAIGN) _ShowMission(shown->mission);
    if (battle.IsBossFight()) _ShowBoss(battle.currentMission);

    _loading.Stop();
    _loading = StartSequence(_Load());
}

void MissionLoadingWindowCtrl::LateUpdate() {
    if (Camera::main) Camera::main->covered = Object().alpha >= 1 && !isClosing;
}

void MissionLoadingWindowCtrl::OnDisable() {
    ClosableWindowCtrl::OnDisable();
    if (Camera::main) Camera::main->covered = false;
}

void MissionLoadingWindowCtrl::_ShowMission(int mission) {
    Utils::ChangeText(MissionLabel, "MISSION");
    Utils::ChangeText(MissionText, std::to_string(mission));
    Utils::ChangeText(PlaceText, Campaign::SetName(Campaign::SetOf(mission)));
    BG->sprite = Campaign::SetPicture(Campaign::SetOf(mission));
}

void MissionLoadingWindowCtrl::_ShowBoss(int bossId) {
    Log::Info("{}", bossId);
    const Data::BossItemData* boss = Items::instance->GetBossItem(bossId);
    if (!boss) return;
    Utils::ChangeText(BossNameText, boss->name);
    Utils::ChangeText(MissionLabel, "LEVEL");
    Utils::ChangeText(MissionText, std::to_string(LocalStore::instance->GetBossLevel(bossId)));
    BG->sprite = Campaign::BossPicture(bossId);
    Utils::ClearAllChildren(*ArmatureUIPrefabPlaceHolder);
    if (const auto preview = UIController::GetArmatureUIPrefabById(boss->linkedUnit)) {
        preview.Instantiate(*ArmatureUIPrefabPlaceHolder);
    }
}

Sequence MissionLoadingWindowCtrl::_Load() {
    for (size_t step = 1; step < PROGRESS_STEPS.size(); ++step) {
        Tween(*this, {.duration = STEP_TIME}, [this, step](float share) {
            ProgressPanel->SetProgress(std::lerp(PROGRESS_STEPS[step - 1], PROGRESS_STEPS[step], share));
        });
        co_await Seconds(STEP_TIME);
    }
    SceneController::instance->OnMissionLoaded();
    Close();
}

}  // namespace tarnholt
