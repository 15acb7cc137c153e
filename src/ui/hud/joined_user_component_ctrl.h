#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Label;

/// The name plate of one side of a versus match.
class JoinedUserComponentCtrl : public Component {
public:
    /// The object has its size already.
    static JoinedUserComponentCtrl& AddTo(GameObject& object, Color color);

    Label* NameText = nullptr;
    /// May be null.
    GameObject* ReadyLabel = nullptr;

    /// Also clears the ready mark.
    void SetName(const std::string& name);
    void SetReady(bool isReady);
};

}  // namespace tarnholt
