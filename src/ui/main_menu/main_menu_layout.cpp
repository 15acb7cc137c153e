/*
 * Builds the main menu's objects and hands their pointers to the window controller. The scenery,
 * profile panel, prompt row and board of main buttons are each made by a helper, which also
 * connects the taps to the controller's handlers. Which buttons show is decided later by the
 * controller, and ButtonBoard then lays out the visible ones, so the board's height follows the
 * player's progress.
 */
#include "battle/figures/figure_armature.h"
#include "core/item_ids.h"
#include "ui/main_menu/main_menu_window_ctrl.h"
#include "ui/theme/theme.h"
#include "ui/widgets/backdrop.h"
#include "ui/widgets/notify_button_ctrl.h"
#include "ui/widgets/progress_panel_ctrl.h"
#include "ui/widgets/resource_panel_ctrl.h"

namespace tarnholt {
namespace {

using namespace Theme;
using Menu = MainMenuWindowCtrl;

constexpr float BOARD_WIDTH = 248;
constexpr float BOARD_RIM = 13;
constexpr float ROW_HEIGHT = 84;
constexpr float ROW_GAP = 7;

/// Sets the main buttons that show on their board, and sizes it to them: the first across the top, the others two to a
/// row, and an odd one across the bottom.
class ButtonBoard : public Component {
public:
    // Has to be set before the first Arrange, which reads it without a test.
    GameObject* Headline = nullptr;

private:
    void Arrange() override {
        std::vector<GameObject*> tiles;
        for (const auto& child : Object().Children()) {
            // Hidden buttons are left out, so they leave no hole. The headline is skipped because
            // it has been placed already, by its own band across the top.
            if (child->IsActiveSelf() && child.get() != Headline) tiles.push_back(child.get());
        }
        // With a board of 248 and a rim of 13, a wide tile is 222 and a narrow one 107.5, leaving
        // the gap of 7 between two.
        const float wide = BOARD_WIDTH - 2 * BOARD_RIM, narrow = (wide - ROW_GAP) / 2;
        // A hidden headline gives up its row, and the other tiles move up. With it showing they
        // begin at 13 + 84 + 7 = 104.
        float top = BOARD_RIM + (Headline->IsActiveSelf() ? ROW_HEIGHT + ROW_GAP : 0);
        for (size_t i = 0; i < tiles.size(); ++i) {
            const bool second = i % 2 == 1, last = i + 1 == tiles.size();
            // Only a last tile that opens a row is widened; a last tile in the second column
            // already has a neighbour.
            TopLeft(BOARD_RIM + (second ? narrow + ROW_GAP : 0), top, last && !second ? wide : narrow, ROW_HEIGHT)
                .ApplyTo(*tiles[i]);
            // Moves down once a row is full or the tiles have run out. Three tiles below the
            // headline take two rows, at 104 and 195, and leave top at 286.
            if (second || last) top += ROW_HEIGHT + ROW_GAP;
        }
        // Takes back the gap added after the last row and puts the rim there instead: 286 - 7 + 13
        // = 292.
        Object().size.y = top - ROW_GAP + BOARD_RIM;
    }
};

void AddScenery(GameObject& root) {
    GameObject& logo = AddLogo(root);
    logo.anchorMin = logo.anchorMax = {0.3f, 0.71f};

    GameObject& post = AddGroup(root, "Sentry", Share({0.56f, 0}, {0.56f, 0}));
    AddImage(post, "Shadow", Center(4, 62, 86, 16), "ui/ground_shadow", Image::Mode::STRETCH);
    // The 62 matches the shadow's offset above; move the two together, or the sentry leaves his
    // shadow.
    GameObject& sentry = post.AddChild("Armature").MoveTo({0, 62});
    sentry.scale = Vec2(240);
    AddFigureArmature(sentry, "rifleman").Play("Idle");
}

void AddProfile(Menu& menu) {
    GameObject& panel = AddGroup(menu.Object(), "ProfilePanel", TopLeft(MARGIN, MARGIN, 230, 62));
    GameObject& face = *MakeButton(panel).OnClick(menu, &Menu::OnClickProfilePanel).Face;
    AddPanel(face, "Frame", Fill());
    GameObject& portrait =
        AddImage(face, "Portrait", Left(6, 0, 54, 54), "ui/card_selected", Image::Mode::SLICED).Object();
    menu.AvatarImage = &AddImage(portrait, "AvatarImage", Fill(5, 4.5f, 5, 5.5f));
    menu.NicknameText = &AddVerbatim(face, "NicknameText", TopLeft(65, 7, 112, 24), "", HEADING.Sized(17).Left());
    menu.NicknameText->Object().Add<PlayersText>();

    ProgressPanelCtrl& bar = AddBar(face, "XPResourcePanel", BottomLeft(65, 11, 114, 17), Palette::BLUE);
    // The panel shows XP through the bar's own text and fill, so the bar has to exist before it.
    auto& xp = bar.Object().Add<ResourcePanelCtrl>();
    xp.resourceItemId = Data::ResourceIDs::XP;
    xp.CountText = bar.Text;
    xp.Progress = &bar;

    menu.RankLabel =
        &AddText(face, "RankLabel", TopRight(5, 6, 48, 17), "RANK", LABEL.Sized(12).Tinted(Palette::BRASS));
    GameObject& star = AddImage(face, "Star", BottomRight(11, 2, 36, 36), "xp_icon").Object();
    menu.RankText = &AddVerbatim(star, "RankText", Center(0, -1, 30, 20), "", LABEL.Sized(14));
}

void AddMainButtons(Menu& menu) {
    // The height of 0 is only a start: ButtonBoard sets it from the buttons that show.
    GameObject& board = AddPanel(menu.Object(), "Board", BottomRight(MARGIN, MARGIN, BOARD_WIDTH, 0));
    const auto add = [&](const char* name, const char* caption, const char* icon, auto handler) -> auto& {
        // The width of 0 is a placeholder too, as Arrange gives each tile its place and width.
        return AddTileButton(board, name, Sized(0, ROW_HEIGHT), caption, icon).OnClick(menu, handler);
    };

    auto& missions = AddTileButton(board, "MissionsButton", TopBand(BOARD_RIM, ROW_HEIGHT, BOARD_RIM, BOARD_RIM),
                                   "MISSIONS", "icons/map", Finish::RED);
    menu.MissionsButton = &missions.OnClick(menu, &Menu::OnClickMissionsButton).Object();
    AddFirstTapHint(missions, "campaign_button", "To the front!", BubbleDirection::TOP);
    board.Add<ButtonBoard>().Headline = menu.MissionsButton;

    // The order of these calls is the order of the tiles on the board, left to right and then
    // down.
    auto& troops = add("TroopsButton", "TROOPS", "icons/troops", &Menu::OnClickTroopsButton);
    AddFirstTapHint(troops, "units_button", "Hire and upgrade your troops", BubbleDirection::LEFT);
    // Keeps the badge component rather than the object, since the controller switches the
    // notification through it and reaches the button by its Object().
    menu.TroopsButton = &AddBadge(troops);
    menu.TruckButton = &AddBadge(add("TruckButton", "TRUCK", "icons/lorry", &Menu::OnClickTruckButton));
    menu.ShopButton = &add("ShopButton", "SHOP", "icons/shop", &Menu::OnClickShopButton).Object();
    menu.SpinWheelButton =
        &add("SpinWheelButton", "PRIZE WHEEL", "icons/prize_wheel", &Menu::OnClickSpinWheelButton).Object();
    menu.LocationsButton =
        &add("LocationsButton", "LOCATIONS", "icons/signpost", &Menu::OnClickLocationsButton).Object();
    menu.DailyRewardsButton =
        &AddBadge(add("DailyRewardsButton", "DAILY REWARDS", "icons/gift", &Menu::OnClickDailyRewardsButton));
}

void AddPromptButtons(Menu& menu) {
    GameObject& row = AddRow(menu.Object(), "Prompts", BottomLeft(MARGIN, 6, 530, 54), 3, Anchor::LEFT);
    const auto add = [&](const char* name, const char* caption, const char* icon, auto handler) -> auto& {
        return AddTileButton(row, name, Sized(73, 54), caption, icon, Finish::STEEL).OnClick(menu, handler);
    };
    auto& fuel = add("FuelRewardAdButton", "REFUEL", "fuel_icon", &Menu::OnClickFuelRewardAdButton);
    // Replaces the steel finish that the helper above gives to the whole row.
    SetFinish(fuel, Finish::GREEN);
    menu.FuelRewardAdButton = &AddBadge(fuel);
    menu.RateButton = &add("RateButton", "RATE", "icons/star", &Menu::OnClickRateButton).Object();
    menu.ShareButton = &add("ShareButton", "SHARE", "icons/share", &Menu::OnClickShareButton).Object();
    menu.SocialMediaButton =
        &add("SocialMediaButton", "FOLLOW", "icons/chat", &Menu::OnClickSocialMediaButton).Object();
    menu.OtherGamesButton = &add("OtherGamesButton", "GAMES", "icons/gamepad", &Menu::OnClickOtherGamesButton).Object();
    // This is the button that VERSUS_WINS and VERSUS_CLICKED govern; the one captioned VERSUS,
    // below, shows in development only.
    menu.PVPButton = &add("PVPButton", "PVP", "icons/globe", &Menu::OnClickPVPWindow).Object();
    menu.MultiplayerButton =
        &add("MultiplayerButton", "VERSUS", "icons/versus", &Menu::OnClickMultiplayerButton).Object();
    menu.GPGLoginButton = &add("GPGLoginButton", "SIGN IN", "icons/gamepad", &Menu::OnClickGPGLoginButton).Object();
    menu.LeaderboardButton =
        &add("LeaderboardButton", "RANKING", "icons/trophy", &Menu::OnClickLeaderboardButton).Object();
}

}  // namespace

MainMenuWindowCtrl& MainMenuWindowCtrl::Build(GameObject& root) {
    // The component comes first because the helpers write into its fields. The controller uses
    // those pointers without testing them, so a button dropped from the layout has to go from its
    // refresh methods too.
    auto& menu = root.Add<MainMenuWindowCtrl>();
    MakeAnimated(menu);
    AddScenery(root);
    AddProfile(menu);
    AddIconButton(root, "SettingsButton", TopRight(MARGIN, 7, 42, 42), "icons/settings")
        .OnClick(menu, &Menu::OnClickSettingsButton);
    AddPromptButtons(menu);
    AddMainButtons(menu);
    return menu;
}

}  // namespace tarnholt
