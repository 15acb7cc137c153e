#include "ui/campaign/campaign_art.h"
#include "ui/campaign/map_row_fit.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/campaign/reward_row.h"
#include "ui/campaign/set_picture_loader.h"
#include "ui/theme/theme.h"

namespace tarnholt {
namespace {

using namespace Theme;
using Map = MissionsWindowCtrl;

constexpr float TABS_HEIGHT = 40;

/// Makes the scroll view's content as long as its scaled list.
class ContentFit : public Component {
    void Arrange() override {
        const GameObject& list = *Object().Children().front();
        Object().size.x = list.size.x * list.scale.x;
    }
};

GameObject& AddSectionHeading(GameObject& list, std::string name, std::string caption, std::string_view emblem) {
    GameObject& panel = AddPanel(list, std::move(name), Sized(150, 0), Material::CANVAS);
    panel.Add<MapRowFit>();
    AddImage(panel, "Emblem", Center(0, 52, 110, 110), emblem);
    AddText(panel, "Caption", MiddleBand(-52, 84, 12, 12), std::move(caption), HEADING.Wrapped());
    return panel;
}

void AddList(Map& window, GameObject& frame) {
    window.ScrollView =
        &ScrollView::AddTo(AddGroup(frame, "ScrollView", Fill(9, 9, 9, 7)), ScrollView::Axis::HORIZONTAL);
    GameObject& content = window.ScrollView->Content();
    content.Add<ContentFit>();
    GameObject& list = content.AddChild("DataList").Place(Anchor::LEFT, {}, {});
    list.Add<SetPictureLoader>();
    window.DataList = &list.Add<DataListComponentCtrl>();
    window.DataListLayoutComponent = &list.Add<StackLayout>();
    window.DataListLayoutComponent->fitWidth = true;
    window.DataListLayoutComponent->fitHeight = true;
    window.ColdWarBeginsPanel =
        &AddSectionHeading(list, "ColdWarBeginsPanel", "Into Ember Wood", "campaign/emblem_wood");
    window.IntenseWorldWarPanel =
        &AddSectionHeading(list, "IntenseWorldWarPanel", "Up to Widow's Pass", "campaign/emblem_pass");
}

void AddTop(Map& window, GameObject& room) {
    window.TopContainer = &AddGroup(room, "TopContainer", TopBand(2, TABS_HEIGHT, 12, 12));
    window.Tabs = &AddGroup(*window.TopContainer, "Tabs", LeftBand(0, 540)).Add<MissionTypeTabComponentCtrl>();
    MakeTabs(*window.Tabs, {{"CampaignTab", "CAMPAIGN"}, {"BossesTab", "BOSSES"}, {"ChallengesTab", "CHALLENGES"}},
             176);
    AddButton(*window.TopContainer, "LocationsButton", Right(0, 4, 160, 38), "LOCATIONS", Finish::CANVAS, "icons/map")
        .OnClick(window, &Map::OnClickLocationsButton);
    window.LocationsHeading =
        &AddText(room, "LocationsHeading", TopBand(0, 36), "Choose your front", HEADING.Sized(24)).Object();
}

void AddDetails(Map& window, GameObject& frame) {
    GameObject& bar = AddGroup(frame, "BottomContainer", BottomBand(10, 52, 14, 14));
    window.BottomContainer = &bar;
    AddText(bar, "MissionLabel", TopLeft(0, 2, 72, 18), "MISSION", LABEL.Sized(14));
    window.MissionText = &AddVerbatim(bar, "MissionText", BottomLeft(0, 1, 72, 32), {}, TITLE.Tinted(Palette::BRASS));
    window.RewardsPanel = &RewardRow::AddTo(bar, MiddleBand(0, 34, 80, 410), Anchor::LEFT);

    window.TeamButton = &AddButton(bar, "TeamButton", Right(294, 0, 114, 52), "TEAM", Finish::CANVAS, "icons/troops")
                             .OnClick(window, &Map::OnClickTeamButton)
                             .Object();
    DefaultButtonCtrl& video = AddButton(bar, "VideoButton", Right(176, 0, 112, 52), "", Finish::GREEN);
    AddImage(*video.Face, "Film", Left(7, 2, 32, 32), "icons/video");
    // Clear of the rivets on the right.
    AddText(*video.Face, "Caption", Fill(43, 5, 12, 9), "EASIER BATTLE", LABEL.Wrapped());
    video.OnClick(window, &Map::onclikvidoebutton);
    const PriceButton play = AddPriceButton(bar, "PlayButton", Right(0, 0, 170, 52), "PLAY", Finish::RED);
    window.PlayButton = &play.button.OnClick(window, &Map::OnClickPlayButton);
    window.PlayButtonResourceItem = &play.price;
    AddFirstTapHint(play.button, "mission_play_button", "Start the mission!", BubbleDirection::TOP);

    window.FinishButton = &AddButton(frame, "FinishButton", TopRight(16, 16, 96, 40), "FINISH", Finish::STEEL)
                               .OnClick(window, &Map::OnClickFinishButton)
                               .Object();
    window.BossHint = &AddText(frame, "BossHint", BottomBand(12, 38, 24, 24),
                               "Every boss you defeat returns stronger, and with a richer prize.", LABEL.Sized(17))
                           .Object();
}

void AddUnlockOffer(Map& window, GameObject& frame) {
    GameObject& offer = AddPanel(frame, "UnlockOptionPanel", Center(0, 72, 470, 106));
    window.UnlockOptionPanel = &offer;
    offer.Add<Blocker>();
    GameObject& sheet = AddPanel(offer, "Sheet", Fill(10, 10, 196, 10), Material::PAPER);
    AddImage(sheet, "Lock", Left(14, 0, 52, 52), "icons/lock");
    AddText(sheet, "Caption", TopBand(12, 22, 70, 12), "Unlocks at rank", INK_LABEL.Sized(17).Tinted(Palette::SEPIA));
    window.UnlockText = &AddVerbatim(sheet, "UnlockText", BottomBand(10, 42, 70, 12), {}, INK_TITLE.Sized(36));
    const PriceButton unlock = AddPriceButton(offer, "UnlockNowButton", Right(12, 0, 176, 80), "UNLOCK NOW");
    unlock.button.OnClick(window, &Map::OnClickUnlockNowButton);
    window.UnlockCostResourceItem = &unlock.price;
}

void AddComingSoon(Map& window, GameObject& frame) {
    window.ComingSoonLabel = &AddGroup(frame, "ComingSoonLabel", Fill(9));
    Image& picture = Campaign::AddPicture(*window.ComingSoonLabel, "Picture", Fill());
    picture.sprite = Campaign::SetPicture(4);
    picture.color = Palette::DIMMED;
    GameObject& ribbon = Campaign::AddRibbon(*window.ComingSoonLabel, Center(0, -60, 420, 70));
    AddText(ribbon, "Text", TopBand(4, 48, 60, 60), "COMING SOON", TITLE);
}

}  // namespace

MissionsWindowCtrl& MissionsWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<MissionsWindowCtrl>();
    GameObject& room = MakeScreen(window, "MISSIONS");
    AddTop(window, room);
    GameObject& frame = AddPanel(room, "Frame", Fill(0, TABS_HEIGHT, 0, 0));
    AddList(window, frame);
    AddComingSoon(window, frame);
    AddDetails(window, frame);
    AddUnlockOffer(window, frame);
    return window;
}

}  // namespace tarnholt
