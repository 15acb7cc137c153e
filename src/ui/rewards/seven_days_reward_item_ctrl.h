#pragma once

#include "engine/base/color.h"
#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class Image;
class Label;
class ResourceItemCtrl;
class Sprite;

/// One leaf of the reward calendar.
class SevenDaysRewardItemCtrl : public UIBehaviour {
public:
    enum class status { COLLECTED, AVAILABLE, NOT_AVAILABLE };

    static SevenDaysRewardItemCtrl& Build(GameObject& root);

    Image* BG = nullptr;
    /// Behind the leaf that can be claimed.
    GameObject* Glow = nullptr;
    Label* DayText = nullptr;
    ResourceItemCtrl* ResourceItem = nullptr;
    GameObject* LinkedRewardPanel = nullptr;
    Image* LinkedRewardIcon = nullptr;
    Label* LinkedRewardText = nullptr;
    GameObject* TickMark = nullptr;

    /// The leaves' headers join up as arrows: the first, the last, and those between.
    const Sprite* RewardPanelArrowRight = nullptr;
    const Sprite* RewardPanelArrowLeft = nullptr;
    const Sprite* RewardPanelArrowBoth = nullptr;
    Color ActiveColor;
    Color FinishedColor;

    void SetData(const UIBehaviourOptions& data) override;
};

struct SevenDaysRewardItemOptions : UIBehaviourOptions {
    int index = 0;
    int cycle = 0;
    SevenDaysRewardItemCtrl::status status = SevenDaysRewardItemCtrl::status::NOT_AVAILABLE;
};

}  // namespace tarnholt
