#pragma once

#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class Image;
class Label;

/// The tile of a location. Its options' id is the location's.
class LocationItemCtrl : public UIBehaviour {
public:
    static LocationItemCtrl& Build(GameObject& root);

    Label* NameText = nullptr;
    Image* Thumb = nullptr;
    GameObject* NamePanelButtonBG = nullptr;
    GameObject* LockImage = nullptr;
    int itemId = 0;

    void SetData(const UIBehaviourOptions& data) override;
    void OnClickThis();
};

}  // namespace tarnholt
