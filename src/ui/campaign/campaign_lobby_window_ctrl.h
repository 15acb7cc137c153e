#pragma once

#include "core/enums.h"
#include "ui/framework/closable_window_ctrl.h"
#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

class Image;
class Label;
class NotifyButtonCtrl;
class ResourceItemCtrl;
class RewardRow;

struct CampaignLobbyWindowOptions : ClosableWindowOptions {
    int mission = 0;
    Data::LocationType locationType = Data::LocationType::LOCATION_1;
};

/// The briefing before a campaign mission, over the map: its rewards, the player's deck and the way to the deck editor.
class CampaignLobbyWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<CampaignLobbyWindowCtrl> instance;
    static CampaignLobbyWindowCtrl& Build(GameObject& root);

    /// The window is cached, so other windows can lead back to this mission after it has closed.
    int mission = 0;
    Data::LocationType locationType = Data::LocationType::LOCATION_1;

    Image* BG = nullptr;
    Label* MissionText = nullptr;
    Label* PlaceText = nullptr;
    RewardRow* RewardsPanel = nullptr;
    DataListComponentCtrl* TroopsDataList = nullptr;
    RowTemplate DeckContentItem;
    NotifyButtonCtrl* NotifyButton = nullptr;
    ResourceItemCtrl* PlayButtonResourceItem = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    void OnClickBackButton() override { Close(); }
    void OnClickHomeButton() override;

    void Refresh();
    void LoadMissionDetails();
    void RenderDeck();

    void OnClickPlayButton();
    void OnClickEditTeamButton();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
