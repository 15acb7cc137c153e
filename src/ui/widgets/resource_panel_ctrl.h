#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

class CountDownTimerCtrl;
class Label;
class ProgressPanelCtrl;

/// How far xp has come from the threshold of the rank reached towards that of the next one, from 0 to 1.
float RankProgress(int xp, int reachedXp, int nextXp);

/// Shows one live counter: coins, cash, fuel, xp, courage or rage. A tap leads to the shop or, in development, adds a
/// little of the resource. Theme::AddResourcePanel makes the usual look.
class ResourcePanelCtrl : public Component {
public:
    static inline Handle<ResourcePanelCtrl> fuelResourceInstance;

    int resourceItemId = 0;
    Label* CountText = nullptr;
    /// These three may be null. The timer counts to the next unit of fuel; the mark shows while a tap does something.
    ProgressPanelCtrl* Progress = nullptr;
    CountDownTimerCtrl* Timer = nullptr;
    GameObject* PlusMark = nullptr;

    void Refresh();

    void OnClickCoinResourcePanel();
    void OnClickCashResourcePanel();
    void OnClickFuelResourcePanel();
    void OnClickCourageResourcePanel();
    void OnClickRageResourcePanel();
    /// The one of the five that belongs to this panel's resource.
    void OnClickThis();

private:
    void OnStart() override;
    void OnEnable() override;
    void LateUpdate() override;
    Signal<>* _ChangeEvent() const;
    void _SetCount(int count);
    /// Each of these returns the bar's value.
    float _ShowBattlePoints(int count);
    float _ShowXp();
    float _ShowFuel();
    void _ShowShopWindow();
    /// In development, and wherever a tap leads to the shop.
    void _ShowPlusMark();

    bool _subscribed = false;
};

}  // namespace tarnholt
