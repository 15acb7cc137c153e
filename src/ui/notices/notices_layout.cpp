/*
 * Builds the widget trees of the notice windows. Each Build adds its controller to the root, hangs
 * the widgets below it, stores pointers to those the controller changes later, and ties buttons to
 * its handlers. Texts that vary are created empty, since SetOptions fills them in, so the stored
 * pointers must be set before any options arrive.
 */
#include "ui/notices/ad_window_ctrl.h"
#include "ui/notices/alert_window_ctrl.h"
#include "ui/notices/company_logo_window_ctrl.h"
#include "ui/notices/message_window_ctrl.h"
#include "ui/theme/theme.h"
#include "ui/widgets/backdrop.h"

namespace tarnholt {

using namespace Theme;

MessageWindowCtrl& MessageWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<MessageWindowCtrl>();
    GameObject& frame = AddGroup(root, "Frame", Center(0, 30, 400, 92));
    // Negative insets push the shadow out past the frame: 400 by 92 becomes 436 by 128, with 22
    // units below against 14 above.
    Image& shadow = AddImage(frame, "Shadow", Fill(-18, -14, -18, -22), "ui/halo", Image::Mode::SLICED);
    shadow.borderScale = 2.5f;
    shadow.color = Palette::SHADE;
    AddPanel(frame, "Steel", Fill());
    // Sits on the frame and not on the root, so that only the plate itself blocks.
    frame.Add<Blocker>();
    MakeAnimated(window, &frame);
    GameObject& sheet = AddPanel(frame, "Sheet", Fill(11), Material::PAPER);
    AddImage(sheet, "Icon", Left(12, 1, 42, 42), "icons/warning");
    // The icon ends at 12 + 42 = 54, so an inset of 60 keeps the text 6 units clear of it.
    window.MessageText = &AddText(sheet, "MessageText", Fill(60, 8, 22, 10), "", INK_TITLE.Sized(20).Wrapped());
    AddCloseButton(frame).OnClick(window, &MessageWindowCtrl::OnClickCloseButton);
    return window;
}

OverlayMessageWindowCtrl& OverlayMessageWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<OverlayMessageWindowCtrl>();
    // The title is empty and no close button is added, as the player has no way to dismiss this
    // window.
    GameObject& body = MakeDialog(window, {420, 110}, "").body;
    MakeSpin(AddImage(AddGroup(body, "Wheel", Left(4, 0, 44, 44)), "Icon", Fill(), "icons/settings").Object(), 3);
    window.MessageText = &AddText(body, "MessageText", Fill(58, 0, 0, 0), "", INK_TITLE.Sized(20).Wrapped());
    return window;
}

AlertWindowCtrl& AlertWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<AlertWindowCtrl>();
    const Dialog dialog = MakeDialog(window, {420, 230}, "Alert");
    window.TitleText = dialog.title;
    // The buttons reach 2 + 48 = 50 units up from the bottom, so the inset of 58 leaves 8 between
    // them and the message.
    window.MessageText = &AddText(dialog.body, "MessageText", Fill(8, 0, 8, 58), "", INK_BODY.Sized(19));
    // With centres at -88 and 88 and a width of 164, the buttons run from -170 to -6 and from 6 to
    // 170, which leaves a gap of 12. A wider button needs its centre moved too.
    window.Button1Text = AddButton(dialog.body, "Button1", Bottom(-88, 2, 164, 48), "")
                             .OnClick(window, &AlertWindowCtrl::OnClickButton1)
                             .Text;
    window.Button2Text = AddButton(dialog.body, "Button2", Bottom(88, 2, 164, 48), "", Finish::STEEL)
                             .OnClick(window, &AlertWindowCtrl::OnClickButton2)
                             .Text;
    // The second button has another finish, so its label takes the first one's style to make both
    // read alike. Both labels must exist by now.
    window.Button2Text->style = window.Button1Text->style;
    window.CloseButton = &AddCloseButton(dialog.frame).OnClick(window, &AlertWindowCtrl::OnClickCloseButton).Object();
    return window;
}

AdWindowCtrl& AdWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<AdWindowCtrl>();
    // The crate window's video opens it over the crate, which would otherwise hold it there for good.
    window.waitsForCrate = false;
    const Dialog dialog = MakeDialog(window, {420, 280}, "Advertisement", Material::INSET);
    AddImage(dialog.body, "Icon", Top(0, 4, 84, 84), "icons/video");
    AddText(dialog.body, "Note", TopBand(90, 44), "A video would play here.", LABEL.Sized(17).Wrapped());
    // Kept as an object because SetOptions switches the whole button off for an ad without a
    // reward.
    window.FinishButton = &AddButton(dialog.body, "FinishButton", Bottom(0, 2, 180, 48), "FINISH")
                               .OnClick(window, &AdWindowCtrl::OnClickFinishButton)
                               .Object();
    AddCloseButton(dialog.frame).OnClick(window, &AdWindowCtrl::OnClickCloseButton);
    return window;
}

CompanyLogoWindowCtrl& CompanyLogoWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<CompanyLogoWindowCtrl>();
    AddShade(root).color = Palette::INK;
    AddRays(root, "Rays", Sized(440, 440), Palette::BRASS.WithAlpha(0.3f));
    // Only the logo is passed for the animation; the shade and the rays are left out of it.
    MakeAnimated(window, &AddLogo(root));
    return window;
}

}  // namespace tarnholt
