#pragma once

#include "battle/ports/lesson_controls.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace tarnholt {

class SceneItemBaseCtrl;

/// What the battle tells the HUD. The HUD window implements it and hands itself to SceneController::AttachHud; it
/// follows the camera by CameraController::OnUpdateScenePan. The answers given here are those of a battle without one.
class BattleHud : public LessonControls {
public:
    /// The battle is decided.
    virtual void CloseHud() {}

    virtual void RefreshItemButtons() {}
    /// Starts the preparation countdown on the item's button, if the bar has one.
    virtual void StartProgressForPrepare(int /*itemId*/) {}
    /// -1 when no item is selected any more.
    virtual void ReadyDragAndDropUnit(int /*itemId*/) {}
    virtual void ShowTargetItem(bool /*show*/, Vec3 /*worldPosition*/, bool /*allowed*/) {}

    virtual void LoadBoosterPackButtons() {}
    /// Starts the countdown on the booster's button, if the panel has one.
    virtual void StartBoosterTimer(int /*boosterId*/) {}

    virtual void ShowTrenchActionButton(int /*trenchIndex*/) {}
    virtual void HideTrenchActionButton(int /*trenchIndex*/) {}
    virtual void OnTimeout() {}
    virtual void ShowDialogue(SceneItemBaseCtrl& /*unit*/) {}

    virtual void SetBoss(SceneItemBaseCtrl& /*boss*/) {}
    virtual void RefreshBossHealth() {}
    virtual void ShowBossScope() {}

    /// The item's figure destroys the tap target when it leaves the field.
    virtual Handle<GameObject> CreateMoneyBonusItemTapPoint(SceneItemBaseCtrl& /*item*/) { return {}; }
};

}  // namespace tarnholt
