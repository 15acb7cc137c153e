#pragma once

#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class Label;
class SceneItemBaseCtrl;

/// A line of chatter in a bubble that follows its speaker for a few seconds.
class DialogueComponentCtrl : public UIBehaviour {
public:
    static DialogueComponentCtrl& Build(GameObject& root);

    Label* MessageText = nullptr;
    Handle<SceneItemBaseCtrl> target;

    using UIBehaviour::SetData;
    void SetData(SceneItemBaseCtrl& unit);
    void Destroy() { Object().Destroy(); }

private:
    void OnDisable() override { Destroy(); }
    void LateUpdate() override;
    Sequence _Speak();
};

}  // namespace tarnholt
