#pragma once

#include <string>
#include <string_view>

#include "core/enums.h"
#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class Label;

/// The bar of one statistic: how far it has come towards its top level, and what the next level adds.
class ConfigurationItemComponentCtrl : public UIBehaviour {
public:
    using Type = Data::StatType;

    static ConfigurationItemComponentCtrl& Build(GameObject& root, std::string caption, std::string_view icon);

    GameObject* ProgressBar = nullptr;
    GameObject* ProgressFiller = nullptr;
    GameObject* ProgressFillerNextLevel = nullptr;
    Label* ValueText = nullptr;
    Label* GainText = nullptr;

    using UIBehaviour::SetData;
    /// The bar hides when the unit or booster has no such statistic.
    void SetData(int itemId, Type type);

private:
    Routine _growth;
};

}  // namespace tarnholt
