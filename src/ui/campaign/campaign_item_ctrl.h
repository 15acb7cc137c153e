#pragma once

#include "core/enums.h"
#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class Image;
class Label;
class MissionsWindowCtrl;

/// Its id is the mission's number.
struct CampaignItemOptions : UIBehaviourOptions {
    Data::LocationType locationType = Data::LocationType::LOCATION_1;
};

/// One mission on the campaign map: a numbered sign beside the road.
class CampaignItemCtrl : public UIBehaviour {
public:
    static constexpr float WIDTH = 60;
    static CampaignItemCtrl& Build(GameObject& root);

    GameObject* IndicatorArrow = nullptr;
    Image* TopPanelImage = nullptr;
    Image* VerticalLineImage = nullptr;
    Image* HorizontalLineLeft = nullptr;
    Label* MissionText = nullptr;
    int mission = 0;
    Data::LocationType locationType = Data::LocationType::LOCATION_1;

    void SetData(const UIBehaviourOptions& data) override;
    /// Also selects this mission when it is the next one to play.
    void Refresh();
    void SetActive(bool isTrue);
    void SetSelected(bool isTrue);
    void OnClickThis();
    bool IsReachable() const;

private:
    MissionsWindowCtrl* _Map() const;
    bool _IsNextToPlay() const;
};

}  // namespace tarnholt
