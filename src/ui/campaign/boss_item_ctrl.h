#pragma once

#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class Image;
class Label;
class ProgressPanelCtrl;
class ResourceItemCtrl;
class RewardRow;

/// The card of a boss: its next level, what that pays, and the fight or the rank that it asks for. Its options' id is
/// the boss's.
class BossItemCtrl : public UIBehaviour {
public:
    static BossItemCtrl& Build(GameObject& root);

    Image* Lair = nullptr;
    Image* Thumb = nullptr;
    Label* NameText = nullptr;
    ProgressPanelCtrl* LevelProgressBar = nullptr;
    GameObject* RewardsDetails = nullptr;
    RewardRow* RewardsPanel = nullptr;
    GameObject* FightButton = nullptr;
    ResourceItemCtrl* FightButtonResourceItem = nullptr;
    GameObject* NeedPlayerRankPanel = nullptr;
    Label* NeedPlayerRankInfoText = nullptr;
    GameObject* CompletedPanel = nullptr;
    int bossId = 0;

    void SetData(const UIBehaviourOptions& data) override;
    void LoadMissionDetails();
    void OnClickFightButton();
};

}  // namespace tarnholt
