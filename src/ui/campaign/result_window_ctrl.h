#pragma once

#include "engine/base/color.h"
#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;
class ResourceItemCtrl;
class RewardRow;

struct ResultWindowOptions : ClosableWindowOptions {
    bool victory = false;
};

/// The end of a battle: what it cost, what it won, and the ways on. It only shows the rewards; the battle controller
/// has recorded them, and has them collected when the battle is unloaded.
class ResultWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<ResultWindowCtrl> instance;
    static ResultWindowCtrl& Build(GameObject& root);

    Label* TitleText = nullptr;
    GameObject* WingsLeft = nullptr;
    GameObject* WingsRight = nullptr;
    GameObject* VictoryArt = nullptr;
    GameObject* DefeatArt = nullptr;
    Label* SpentText = nullptr;
    Label* DeathsText = nullptr;
    GameObject* OKButton = nullptr;
    /// The way to the main menu after a defeat.
    GameObject* NextButton = nullptr;
    GameObject* RetryButton = nullptr;
    GameObject* UpgradeButton = nullptr;
    Label* MissionLabel = nullptr;
    Label* MissionText = nullptr;
    GameObject* RewardLabel = nullptr;
    RewardRow* RewardsPanel = nullptr;
    /// What the troops window offers: hires, upgrades or both.
    GameObject* HintPanel = nullptr;
    Label* HintText = nullptr;
    /// Takes the hint's place when the troops window has nothing to offer.
    GameObject* RallyText = nullptr;
    GameObject* GetRewardByAdPanel = nullptr;
    ResourceItemCtrl* GetRewardByAdResourceItem = nullptr;
    ResourceItemCtrl* RetryButtonResourceItem = nullptr;
    Color victoryColor = Color::Hex(0xffe9a0);
    Color defeatColor = Color::Hex(0xd9dde0);

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;

    void OnClickOKButton();
    void OnClickRetryButton();
    void OnClickUpgradeButton();
    void OnClickGetButton();

private:
    void OnCreate() override { instance = this; }
    void _ShowOutcome();
    void _ShowButtons();
    void _ShowRewards();
    void _OpenNextScreen(int mission) const;
    void _ShowBonusEarned();

    bool _victory = false;
    int _rewardByAdCount = 0;
};

}  // namespace tarnholt
