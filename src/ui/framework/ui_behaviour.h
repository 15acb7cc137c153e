#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// What a row of a list shows. A row that needs more than its key has a record derived from this one.
struct UIBehaviourOptions {
    virtual ~UIBehaviourOptions() = default;

    int id = 0;
};

/// The base of every window and of every row of a list. When it starts, the labels below it become translated ones.
class UIBehaviour : public Component {
public:
    virtual void SetData(const UIBehaviourOptions& /*data*/) {}
    void Recenter() { Object().MoveTo({}); }

protected:
    void OnStart() override;
};

/// Stands beside a label that is never translated, such as a nickname or a counter.
class VerbatimText : public Component {};

/// Stands beside a label whose text the player has written, and which may therefore be too long to show whole.
class PlayersText : public Component {};

}  // namespace tarnholt
