#pragma once

#include "core/enums.h"
#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

class Image;
class Label;

/// Its id is the set's number.
struct CampaignSetItemOptions : UIBehaviourOptions {
    Data::LocationType locationType = Data::LocationType::LOCATION_1;
};

/// One stretch of the campaign map: a picture, and ten missions along the road through it.
class CampaignSetItemCtrl : public UIBehaviour {
public:
    static CampaignSetItemCtrl& Build(GameObject& root);

    Image* BG = nullptr;
    Label* NameText = nullptr;
    DataListComponentCtrl* DataList = nullptr;

    void SetData(const UIBehaviourOptions& data) override;
    void Refresh();
};

}  // namespace tarnholt
