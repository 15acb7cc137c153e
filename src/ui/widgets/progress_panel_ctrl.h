#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tarnholt {

class Label;

/// A progress bar: a filler that grows in width, with an optional caption and percentage.
class ProgressPanelCtrl : public Component {
public:
    GameObject* ProgressFiller = nullptr;
    Label* Text = nullptr;
    Label* PercentageText = nullptr;
    /// With 0 the filler grows by its right anchor, to the width of its parent.
    float fillerFullWidth = 225;

    /// Clamped to the range from 0 to 1.
    void SetProgress(float val);
    void SetText(std::string_view text);
};

}  // namespace tarnholt
