/*
 * Builds the pause dialog: mission name and sound button at the top, menu and retry in the middle,
 * resume along the bottom. The labels and the retry price stay empty until the controller's
 * SetOptions fills them.
 */
#include "engine/render/sprite.h"
#include "ui/campaign/pause_window_ctrl.h"
#include "ui/theme/theme.h"
#include "ui/widgets/state_changer_ctrl.h"

namespace tarnholt {

using namespace Theme;

PauseWindowCtrl& PauseWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<PauseWindowCtrl>();
    GameObject& body = MakeDialog(window, {440, 310}, "PAUSED").body;

    AddImage(body, "Kettle", TopLeft(4, 0, 104, 78), "campaign/tea_break");
    window.MissionLabel = &AddText(body, "MissionLabel", TopBand(6, 22, 116, 70), {}, INK_LABEL.Tinted(Palette::SEPIA));
    window.MissionText = &AddText(body, "MissionText", TopBand(28, 42, 116, 70), {}, INK_TITLE.Sized(34));

    DefaultButtonCtrl& mute = AddIconButton(body, "MuteButton", TopRight(0, 12, 56, 56), "icons/sound");
    mute.OnClick(window, &PauseWindowCtrl::OnClickMuteButton);
    // The state changer sits on the icon, not on the button, and swaps between two sprites. The
    // enabled one is whatever the button was built with, so that picture is named only once.
    window.SoundButtonStateChanger = &mute.Icon->Object().Add<StateChangerCtrl>();
    window.SoundButtonStateChanger->EnabledSprite = mute.Icon->sprite;
    window.SoundButtonStateChanger->DisabledSprite = &SpriteLibrary::instance->Get("icons/sound_off");

    AddButton(body, "MenuButton", BottomLeft(0, 72, 192, 64), "MENU", Finish::CANVAS, "icons/home")
        .OnClick(window, &PauseWindowCtrl::OnClickMenuButton);
    const PriceButton retry = AddPriceButton(body, "RetryButton", BottomRight(0, 72, 192, 64), "RETRY", Finish::CANVAS);
    retry.button.OnClick(window, &PauseWindowCtrl::OnClickRetryButton);
    // Despite its name, this is the price on the retry button.
    window.PlayButtonResourceItem = &retry.price;
    // It is 64 high, so the buttons at 72 stand 8 above it.
    AddButton(body, "ResumeButton", Bottom(0, 0, 392, 64), "RESUME", Finish::GREEN, "icons/play")
        .OnClick(window, &PauseWindowCtrl::OnClickResumeButton);
    return window;
}

}  // namespace tarnholt
