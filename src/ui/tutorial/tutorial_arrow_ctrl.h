#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// The arrow that points a lesson's player at a control, or at something on the field, and follows it.
class TutorialArrowCtrl : public Component {
public:
    static TutorialArrowCtrl& Build(GameObject& root);

    GameObject* Arrow = nullptr;
    /// 0 points from above, 90 from the left, 180 from below and -90 from the right. At any other angle the arrow lies
    /// on its target.
    float angle = 0;

    void SetTarget(GameObject* target);
    void SetAngle(float newAngle) { angle = newAngle; }

private:
    void LateUpdate() override;

    Handle<GameObject> _target;
};

}  // namespace tarnholt
