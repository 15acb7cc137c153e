#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;
class UserComponentCtrl;

/// The end of a networked versus battle: who won, what it cost, and the choice of a return match.
class ResultWindowMultiplayerCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<ResultWindowMultiplayerCtrl> instance;
    static ResultWindowMultiplayerCtrl& Build(GameObject& root);

    Label* TitleText = nullptr;
    Label* SpentText = nullptr;
    Label* DeathsText = nullptr;
    Label* CoinCountText = nullptr;
    GameObject* X3Panel = nullptr;
    GameObject* TryAgainButton = nullptr;
    UserComponentCtrl* UserComponent = nullptr;
    UserComponentCtrl* OpponentComponent = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void OnClickMainMenuButton();
    void OnClickTryAgainButton();
    void OnClickCoinsPanel();

private:
    void OnCreate() override { instance = this; }
    void _TripleCoins();

    /// Only shown, never credited. No versus battle pays coins, so it stays 0.
    int _gainedCoinCount = 0;
    bool _isUsedX3Reward = false;
};

}  // namespace tarnholt
