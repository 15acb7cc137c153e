#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class SceneItemBaseCtrl;

/// Lies over a supply crate on the field, and turns it into courage when it is tapped.
class MoneyBonusItemTapPointCtrl : public Component {
public:
    static MoneyBonusItemTapPointCtrl& Build(GameObject& root);

    void SetData(SceneItemBaseCtrl& item);
    void OnUpdateScenePan();
    void OnClickThis();

private:
    Handle<SceneItemBaseCtrl> _parent;
};

}  // namespace tarnholt
