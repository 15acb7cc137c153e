#pragma once

#include "core/enums.h"
#include "ui/framework/closable_window_ctrl.h"
#include "ui/framework/data_list_component_ctrl.h"
#include "ui/widgets/tab_component_ctrl.h"

namespace tarnholt {

class CampaignItemCtrl;
class DefaultButtonCtrl;
class ResourceItemCtrl;
class RewardRow;
class ScrollView;
class StackLayout;

struct MissionsWindowOptions : ClosableWindowOptions {
    bool isLocationsMode = false;
};

/// The map's tabs, one for each mission type.
class MissionTypeTabComponentCtrl : public TabComponentCtrl {
public:
    void SelectTab(int tabIndex) override;
};

/// The campaign map, where the player chooses what to fight: a location, a mission or a boss. One list holds the rows
/// of every page. The tab, the selected mission and the rows are kept from one showing to the next.
class MissionsWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<MissionsWindowCtrl> instance;
    static MissionsWindowCtrl& Build(GameObject& root);

    DataListComponentCtrl* DataList = nullptr;
    StackLayout* DataListLayoutComponent = nullptr;
    tarnholt::ScrollView* ScrollView = nullptr;
    GameObject* TopContainer = nullptr;
    TabComponentCtrl* Tabs = nullptr;
    GameObject* LocationsHeading = nullptr;
    GameObject* BottomContainer = nullptr;
    GameObject* BossHint = nullptr;
    GameObject* ComingSoonLabel = nullptr;
    GameObject* ColdWarBeginsPanel = nullptr;
    GameObject* IntenseWorldWarPanel = nullptr;
    Label* MissionText = nullptr;
    RewardRow* RewardsPanel = nullptr;
    ResourceItemCtrl* PlayButtonResourceItem = nullptr;
    DefaultButtonCtrl* PlayButton = nullptr;
    GameObject* TeamButton = nullptr;
    GameObject* FinishButton = nullptr;
    GameObject* UnlockOptionPanel = nullptr;
    Label* UnlockText = nullptr;
    ResourceItemCtrl* UnlockCostResourceItem = nullptr;

    Data::MissionType selectedMissionType = Data::MissionType::CAMPAIGN;
    Handle<CampaignItemCtrl> selectedItem;
    bool onLocationsMode = false;

    void SetOptions(WindowOptions newOptions) override;

    /// Without `allowLockedLocation` the first location stands in for a locked one.
    void RenderPage(bool allowLockedLocation = true);
    void SelectMissionType(Data::MissionType missionType);
    void OnClickLocationItem(int locationId);
    void OnClickLocationsButton();
    void OnClickUnlockNowButton();

    void OnClickMissionItem(CampaignItemCtrl& row);
    /// Answers whether that mission is on the page and could be selected.
    bool SelectMission(int mission);
    void LoadMissionDetails();
    /// Null scrolls to the start.
    void FocusToItem(CampaignItemCtrl* row);

    void RefreshPlayButton();
    void OnClickPlayButton();
    /// Play after a video, which makes the battle easier.
    void onclikvidoebutton();
    void OnClickTeamButton();
    /// For developers: wins every mission up to the selected one.
    void OnClickFinishButton();

private:
    void OnCreate() override;

    void _RenderLocations();
    void _RenderCampaign(int locationId);
    void _RenderBosses();
    void _AddSection(Data::LocationType locationType, GameObject* heading);
    void _ScrollTo(const CampaignItemCtrl* row);

    bool _CouldStartSelected() const;
    /// Tells the player when it is a locked location that stands in the way.
    bool _CheckStart() const;
    void _StartMission(int mission, Data::LocationType locationType);

    Routine _focus;
};

}  // namespace tarnholt
