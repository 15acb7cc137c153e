#pragma once

#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class DefaultButtonCtrl;
class Label;

struct LanguageItemButtonOptions : UIBehaviourOptions {
    int languageindex = 0;
};

/// One language of the settings' list, named in its own words.
class LanguageItemButtonCtrl : public UIBehaviour {
public:
    static LanguageItemButtonCtrl& Build(GameObject& root);

    int languageIndex = 0;
    DefaultButtonCtrl* Control = nullptr;
    Label* CodeText = nullptr;
    GameObject* TickMark = nullptr;

    void SetData(const UIBehaviourOptions& data) override;
    void OnClickThis();
};

}  // namespace tarnholt
