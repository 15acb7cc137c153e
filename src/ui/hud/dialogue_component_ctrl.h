#pragma once

#include <span>

#include "engine/base/geometry.h"
#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class Label;
class SceneItemBaseCtrl;

/// A line of chatter in a bubble that follows its speaker for a few seconds. It stays whole on the screen and off the
/// controls, sliding aside, or up or down, as little as it must; its tail points at the speaker.
class DialogueComponentCtrl : public UIBehaviour {
public:
    static DialogueComponentCtrl& Build(GameObject& root);

    /// How far `box` has to move to lie within `bounds` and clear of every rectangle of `keepOut`; the shortest move
    /// that does, or the one that covers least where none does.
    static Vec2 FindRoom(const Rect& box, const Rect& bounds, std::span<const Rect> keepOut);

    Label* MessageText = nullptr;
    Handle<SceneItemBaseCtrl> target;

    using UIBehaviour::SetData;
    void SetData(SceneItemBaseCtrl& unit);
    void Destroy() { Object().Destroy(); }

private:
    void OnDisable() override { Destroy(); }
    void LateUpdate() override;
    Sequence _Speak();
    /// The controls, and the bubbles placed before this one.
    std::vector<Rect> _KeepOut() const;
};

}  // namespace tarnholt
