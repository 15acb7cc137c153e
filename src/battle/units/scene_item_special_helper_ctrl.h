#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class SceneItemBaseCtrl;

/// The part of a unit that runs on a clock: the generator's pay-outs and the time bomb's fuse. Other units leave it
/// without a parent, and it does nothing.
class SceneItemSpecialHelperCtrl : public Component {
public:
    double startTime = 0;
    /// The generator's last pay-out waits to be collected.
    bool bonusMoneyIsReady = false;
    bool timeBombExploded = false;

    void SetParent(SceneItemBaseCtrl& unit);
    void Init();
    void Unload();
    /// One frame; the unit calls it.
    void Advance();

private:
    bool _IsDue() const;
    void UpdateForGenerator();
    void UpdateForTimeBomb();
    Sequence _UpdateForTimeBomb();

    SceneItemBaseCtrl* _parent = nullptr;
};

}  // namespace tarnholt
