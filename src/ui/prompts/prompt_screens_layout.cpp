/*
 * Builds the full-screen feedback letter and the screen and card for other games. The card is
 * built apart from its screen: the screen keeps a prefab, and the controller's SetOptions
 * instantiates it into MiddleContainer. Labels that start empty are filled by the card's SetData.
 */
#include "core/item_ids.h"
#include "engine/ui/text_field.h"
#include "ui/prompts/feedback_window_ctrl.h"
#include "ui/prompts/other_games_window_ctrl.h"
#include "ui/theme/showcase.h"
#include "ui/theme/theme.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

using namespace Theme;

FeedbackWindowCtrl& FeedbackWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<FeedbackWindowCtrl>();
    GameObject& frame = AddPanel(MakeScreen(window), "Frame", Sized(760, 360));
    AddShowcase(frame, Left(12, 0, 220, 336), "prompts/field_post", Color::Hex(0x6aa4b8));

    GameObject& letter = AddPanel(frame, "Letter", Fill(240, 10, 10, 10), Material::PAPER);
    AddText(letter, "Heading", TopBand(10, 34, 18, 18), "Field Post", INK_TITLE.Left());
    AddText(letter, "MessageText", TopBand(44, 42, 18, 18),
            "Found a fault, or had an idea? Write to us. The censor is off duty.", INK_BODY.Left());
    // The field starts at 92, below the message that ends at 86, and stops 76 above the bottom,
    // which clears the button's 14 + 54 = 68.
    window.InputField = &AddTextField(letter, "InputField", Fill(16, 92, 16, 76), "Write your letter here...", true);
    window.InputField->Object().Find("Text")->Add<PlayersText>();
    AddButton(letter, "PostButton", BottomRight(16, 14, 220, 54), "SEND", Finish::GREEN, "icons/mail")
        .OnClick(window, &FeedbackWindowCtrl::OnClickPostButton);
    return window;
}

OtherGamesWindowCtrl& OtherGamesWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<OtherGamesWindowCtrl>();
    window.MiddleContainer = &AddGroup(MakeScreen(window, "MORE GAMES"), "MiddleContainer");
    // Stores the card's name and builder without running the builder yet. SetOptions needs both
    // this and MiddleContainer.
    window.OtherGamesWindowItem = {"OtherGamesWindowItem", OtherGamesWindowItemCtrl::Build};
    return window;
}

OtherGamesWindowItemCtrl& OtherGamesWindowItemCtrl::Build(GameObject& root) {
    root.size = {760, 340};
    auto& card = root.Add<OtherGamesWindowItemCtrl>();
    GameObject& frame = AddPanel(root, "Frame", Fill());
    const Showcase showcase = AddShowcase(frame, Left(12, 0, 420, 316), {}, Color::Hex(0x86bcd8));
    card.Thumb = &showcase.picture;
    // RawThumb fills the showcase's light and is the slot for promotion pictures, while Thumb
    // shows the record's own. Update activates at most one of the two.
    card.RawThumb = &AddImage(showcase.light.Object(), "RawThumb", Fill());

    GameObject& sheet = AddPanel(frame, "Sheet", Fill(440, 10, 10, 10), Material::PAPER);
    card.NameText = &AddVerbatim(sheet, "NameText", TopBand(16, 40, 14, 14), "", INK_TITLE.Sized(28));
    AddSolid(sheet, "Rule", TopBand(62, 1.5f, 24, 24), Palette::RULE);
    // The bottom inset of 140 keeps a long description above the reward row, which reaches up to
    // 90 + 44 = 134.
    card.DescriptionText = &AddVerbatim(sheet, "DescriptionText", Fill(18, 70, 18, 140), "", INK_BODY.Sized(20));
    card.RewardText =
        AddRewardChip(AddRow(sheet, "Reward", BottomBand(90, 44)), Data::ResourceIDs::COINS, 0, 44).CountText;
    AddButton(sheet, "PlayNowButton", BottomBand(16, 60, 20, 20), "PLAY NOW", Finish::GREEN, "icons/gamepad")
        .OnClick(card, &OtherGamesWindowItemCtrl::OnClickPlayNowButton);
    return card;
}

}  // namespace tarnholt
