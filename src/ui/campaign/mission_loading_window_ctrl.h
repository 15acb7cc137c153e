#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Image;
class Label;
class ProgressPanelCtrl;

struct MissionLoadingWindowOptions : ClosableWindowOptions {
    int mission = 0;
};

/// The two seconds before a battle: it shows where the fight is, or against whom, and then starts it.
class MissionLoadingWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<MissionLoadingWindowCtrl> instance;
    static MissionLoadingWindowCtrl& Build(GameObject& root);

    Image* BG = nullptr;
    ProgressPanelCtrl* ProgressPanel = nullptr;
    Label* MissionLabel = nullptr;
    Label* MissionText = nullptr;
    Label* PlaceText = nullptr;
    Label* BossNameText = nullptr;
    GameObject* BossContainer = nullptr;
    GameObject* BorderPanel = nullptr;
    GameObject* ArmatureUIPrefabPlaceHolder = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void Init();

private:
    /// The battle's art is rasterised behind the window while it covers the world, and not on the first frames that
    /// show the battle.
    void LateUpdate() override;
    void OnDisable() override;
    void _ShowMission(int mission);
    void _ShowBoss(int bossId);
    Sequence _Load();

    Routine _loading;
};

}  // namespace tarnholt
