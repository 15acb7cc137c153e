#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class Image;

/// A reward's icon that springs out of a burst, lingers a moment and then flies to the chrome. It is only for show, and
/// runs on real time, since a crate may be opened over a paused battle.
class CollectItemCtrl : public Component {
public:
    /// One icon stands for this much of a reward.
    static constexpr int AMOUNT_PER_ICON = 3;
    /// Between two icons of a burst.
    static constexpr float BURST_INTERVAL = 0.01f;

    /// Makes an icon at `from`, turned at random, which springs to `to`. Both are places in `parent`.
    static CollectItemCtrl& Throw(GameObject& parent, int itemId, Vec2 from, Vec2 to);

    Image* Picture = nullptr;
    int itemId = 0;
    /// Empty until the icon sets off.
    Handle<GameObject> target;
    /// In world units a second.
    float speed = 5;

    void SetData(int newItemId);

private:
    static CollectItemCtrl& _Build(GameObject& root);
    void Update() override;
    Sequence _GoToTarget();
};

}  // namespace tarnholt
