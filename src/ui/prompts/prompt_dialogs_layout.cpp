/*
 * Builds the object trees of four prompt dialogs and connects their buttons to the window
 * controllers. Three of them share MakePrompt, which sets a picture at the left and returns the
 * room beside it; the social dialog lays out a row of pages instead. Each Build adds its
 * controller to the root first, because the buttons bind to it. Where a controller changes labels,
 * stars or pages later, Build leaves pointers to them in it, and these must be set before
 * SetOptions runs.
 */
#include "core/item_ids.h"
#include "ui/prompts/fuel_reward_ad_window_ctrl.h"
#include "ui/prompts/rate_app_window_ctrl.h"
#include "ui/prompts/share_app_window_ctrl.h"
#include "ui/prompts/social_media_window_ctrl.h"
#include "ui/shop/fuel_video.h"
#include "ui/theme/showcase.h"
#include "ui/theme/theme.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {
namespace {

using namespace Theme;
using Data::ResourceIDs::COINS;

constexpr float PICTURE_WIDTH = 180;
constexpr float PICTURE_HEIGHT = 216;
constexpr Color SKY = Color::Hex(0x6aa4b8);

struct Prompt {
    /// Beside the picture, with the plea at its top.
    GameObject& room;
    // MakePrompt connects nothing to it, so that each Build can choose how its window reacts to
    // being dismissed.
    DefaultButtonCtrl& closeButton;
};

// The picture sets the height: 216 + 84 makes a dialog of 300, and width is the caller's choice.
// The room begins at 192, which is the picture's 180 and a gap of 12. Content that belongs beside
// the picture goes into the room, not into the dialog's body.
Prompt MakePrompt(ClosableWindowCtrl& window, float width, std::string title, std::string_view picture, Color color) {
    const Dialog dialog = MakeDialog(window, {width, PICTURE_HEIGHT + 84}, std::move(title));
    AddShowcase(dialog.body, Left(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT), picture, color);
    return {AddGroup(dialog.body, "Details", Fill(PICTURE_WIDTH + 12, 0, 0, 0)), AddCloseButton(dialog.frame)};
}

void AddPlea(GameObject& room, float height, std::string text) {
    AddText(room, "MessageText", TopBand(0, height, 4, 4), std::move(text), INK_BODY.Sized(18));
}

// Lays out thumb down, five stars and thumb up. The thumbs end in OnClickRateStar too, with index
// 3 for low and 5 for high, while the stars send 0 to 4.
void AddStars(RateAppWindowCtrl& window, GameObject& row) {
    AddIconButton(row, "LowRateButton", Sized(44, 44), "prompts/thumb_down")
        .OnClick(window, &RateAppWindowCtrl::OnClickLowRateButton);
    for (int i = 0; i < RateAppWindowCtrl::STAR_COUNT; ++i) {
        DefaultButtonCtrl& star = MakeButton(AddGroup(row, "RateStar_" + std::to_string(i), Sized(52, 52)));
        // The index is captured by value because the handler runs long after the loop variable is
        // gone.
        star.OnClick(window, [&window, i] { window.OnClickRateStar(i); });
        AddImage(*star.Face, "Dark", Fill(), "icons/star_empty");
        // RateStars keeps the lit image alone. The dark one beneath stays visible, so switching
        // the lit one off is enough to show an empty star.
        window.RateStars[i] = &AddImage(*star.Face, "Lit", Fill(), "icons/star").Object();
    }
    AddIconButton(row, "HighRateButton", Sized(44, 44), "prompts/thumb_up")
        .OnClick(window, &RateAppWindowCtrl::OnClickHighRateButton);
}

/// A label over a chip, centred in the spot.
ResourceItemCtrl& AddReward(GameObject& room, const Spot& spot, int itemId, int count) {
    GameObject& row = AddRow(room, "Reward", spot);
    Label& label = AddText(row, "RewardLabel", Sized(0, 30), "Reward", INK_TITLE.Sized(19));
    // The label starts with no width and takes it from its text; the height stays at the given 30.
    label.Object().Add<LabelFit>(label, Vec2{2, 0}).fitHeight = false;
    return AddRewardChip(row, itemId, count, spot.size.y);
}

// Returns the page's object rather than its button, because the window hides followed pages with
// SetActive. The button sits on that same object, and its visible parts hang on the button's face.
GameObject& AddPage(GameObject& row, std::string name, std::string caption, std::string_view picture, Color color) {
    GameObject& page = AddGroup(row, std::move(name), Sized(150, 172));
    GameObject& face = *MakeButton(page).Face;
    AddShowcase(face, Top(0, 0, 150, 128), picture, color).picture.Object().size = {-56, -56};
    AddText(face, "Caption", TopBand(100, 24, 6, 6), std::move(caption), HEADING.Sized(17));
    GameObject& plate = AddImage(face, "Plate", BottomBand(0, 46), "ui/button_green", Image::Mode::SLICED).Object();
    // The chip reads the same constant that _Follow pays, so the promised and the paid amount
    // can't drift apart.
    AddChip(plate, "Reward", Center(0, 2, 110, 28)).SetData({COINS, SocialMediaWindowCtrl::PAGE_REWARD});
    return page;
}

}  // namespace

RateAppWindowCtrl& RateAppWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<RateAppWindowCtrl>();
    const auto [room, closeButton] = MakePrompt(window, 620, "RATE THE GAME", "prompts/medal", SKY);
    AddPlea(room, 50, "Headquarters wants your report. How is the campaign going?");
    AddStars(window, AddRow(room, "Stars", TopBand(54, 52), 4));
    // The 0 is a placeholder until SetOptions writes the configured reward, which is why the label
    // is kept.
    window.RewardCountText = AddReward(room, TopBand(116, 36), COINS, 0).CountText;
    AddButton(room, "LaterButton", BottomLeft(10, 0, 150, 52), "LATER", Finish::STEEL)
        .OnClick(window, &RateAppWindowCtrl::OnClickLaterButton);
    AddButton(room, "RateButton", BottomRight(10, 0, 200, 52), "RATE", Finish::GREEN, "icons/star")
        .OnClick(window, &RateAppWindowCtrl::OnClickRateButton);
    // The corner button goes through OnClickClose, which is tracked, whereas LATER closes without
    // a track call.
    closeButton.OnClick(window, &RateAppWindowCtrl::OnClickClose);
    return window;
}

ShareAppWindowCtrl& ShareAppWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<ShareAppWindowCtrl>();
    const auto [room, closeButton] = MakePrompt(window, 540, "TELL A FRIEND", "prompts/pigeon", SKY);
    AddPlea(room, 90, "The line is thin and we need every recruit. Send word to your friends!");
    window.RewardCountText = AddReward(room, TopBand(98, 44), COINS, 0).CountText;
    AddButton(room, "ShareButton", Bottom(0, 0, 230, 56), "SHARE", Finish::GREEN, "icons/share")
        .OnClick(window, &ShareAppWindowCtrl::OnClickShareButton);
    // This is the window's own override of Close, so dismissing the dialog also marks the prompt
    // as used.
    closeButton.OnClick(window, &ShareAppWindowCtrl::Close);
    return window;
}

FuelRewardAdWindowCtrl& FuelRewardAdWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<FuelRewardAdWindowCtrl>();
    const auto [room, closeButton] = MakePrompt(window, 540, "OUT OF FUEL?", "shop_fuel_2", Color::Hex(0x58a0a4));
    AddPlea(room, 90, "Watch a short video, and the quartermaster will find a spare can.");
    // The amount is a constant known here, so no pointer to the count label is kept.
    AddReward(room, TopBand(98, 44), Data::ResourceIDs::FUEL, FUEL_PER_VIDEO);
    AddButton(room, "WatchButton", Bottom(0, 0, 230, 56), "WATCH", Finish::GREEN, "icons/video")
        .OnClick(window, &FuelRewardAdWindowCtrl::OnClickWatchButton);
    closeButton.OnClick(window, &FuelRewardAdWindowCtrl::Close);
    return window;
}

SocialMediaWindowCtrl& SocialMediaWindowCtrl::Build(GameObject& root) {
    using Window = SocialMediaWindowCtrl;
    auto& window = root.Add<Window>();
    // Three pages of 150 take 450 of the 540 in width, which leaves no place for a side picture;
    // hence MakeDialog is called directly.
    const Dialog dialog = MakeDialog(window, {540, 312}, "FOLLOW US");
    AddPlea(dialog.body, 48, "News from the front! Each page that you follow earns a reward.");
    GameObject& row = AddRow(dialog.body, "Pages", BottomBand(0, 172), 14);
    window.FacebookButton = &AddPage(row, "FacebookButton", "News", "prompts/gazette", Color::Hex(0x8ca858));
    window.YoutubeButton = &AddPage(row, "YoutubeButton", "Videos", "prompts/newsreel", Color::Hex(0xe2a43c));
    window.InstagramButton = &AddPage(row, "InstagramButton", "Photos", "prompts/camera", SKY);
    // Each button pays for and flags its own page, so the handlers must stay paired with the pages
    // above.
    window.FacebookButton->Get<DefaultButtonCtrl>()->OnClick(window, &Window::OnClickFacebookButton);
    window.YoutubeButton->Get<DefaultButtonCtrl>()->OnClick(window, &Window::OnClickYoutubeButton);
    window.InstagramButton->Get<DefaultButtonCtrl>()->OnClick(window, &Window::OnClickInstagramButton);
    AddCloseButton(dialog.frame).OnClick(window, &Window::OnClickCloseButton);
    return window;
}

}  // namespace tarnholt
