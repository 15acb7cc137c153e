#include "engine/render/sprite.h"
#include "ui/theme/controls.h"
#include "ui/widgets/notify_button_ctrl.h"
#include "ui/widgets/state_changer_ctrl.h"
#include "ui/widgets/tool_tip_component_ctrl.h"

namespace tarnholt::Theme {
namespace {

/// The dark lip along the bottom of a button, above which its contents are centred.
constexpr float LIP = 5;
constexpr float STACKED_PRICE_HEIGHT = 60;
/// The room between a button's icon or price and its caption.
constexpr float ICON_GAP = 6;
constexpr float SHINE_PERIOD = 2.8f;
/// Where the rivets of a button's art end (ui/button_*.svg): this far from a side of its face, and this far up from its
/// bottom for the lower ones.
constexpr float BESIDE_RIVETS = 9;
constexpr float OVER_RIVETS = 13.5f;
/// The room that a caption keeps from a rivet beside it, its outline included.
constexpr float RIVET_CLEARANCE = 3.5f;
/// The rivets of a short tile are drawn smaller, and so nearer its corners.
constexpr float SHORT_TILE_RIVETS = 0.75f;
/// From a side of a button to its caption. A caption at the middle of an ordinary button lies between the rows of its
/// rivets, so that its outline is the most that reaches them.
constexpr float CAPTION_SIDE = BESIDE_RIVETS + 2;
/// A short tile's caption may shrink this far to keep its words whole between the rivets.
constexpr float SMALLEST_SHORT_CAPTION = 10;
/// A tile at least this tall has room for its caption over its rivets.
constexpr float TALL_TILE = 80;

DefaultButtonCtrl& AddBlankButton(GameObject& parent, std::string name, const Spot& spot, Finish finish) {
    DefaultButtonCtrl& button = MakeButton(AddGroup(parent, std::move(name), spot));
    button.Background = &button.Face->Add<Image>();
    button.Background->mode = Image::Mode::SLICED;
    SetFinish(button, finish);
    return button;
}

/// The height of a spot that does not stretch, or else that of an ordinary button.
float HeightOf(const Spot& spot) { return spot.anchorMin.y == spot.anchorMax.y ? spot.size.y : 48; }

Lettering CaptionFor(Finish finish, float height) {
    if (finish == Finish::GREEN || finish == Finish::RED) return HEADING.Sized(std::clamp(height * 0.42f, 15.f, 28.f));
    return (finish == Finish::BRASS ? INK_LABEL : LABEL).Sized(std::clamp(height * 0.38f, 14.f, 19.f));
}

GameObject& AddShine(GameObject& face) {
    GameObject& shine = AddGroup(face, "Shine", Fill(3));
    shine.clipsChildren = true;
    Image& band = AddImage(shine, "Band", LeftBand(0, 50), "ui/shine", Image::Mode::STRETCH);
    band.glow = 1;
    GameObject& object = band.Object();
    // It crosses in the first third of the period.
    MakeLoop(object, SHINE_PERIOD, [&object](float t) {
        object.anchorMin.x = object.anchorMax.x = t * 3;
        object.pivot.x = 1 - t * 3;
    });
    return shine;
}

}  // namespace

DefaultButtonCtrl& MakeButton(GameObject& object) {
    auto& button = object.Add<DefaultButtonCtrl>();
    button.Face = &AddGroup(object, "Face");
    for (const int axis : {0, 1}) {
        const bool isSized = object.anchorMin[axis] == object.anchorMax[axis] && object.size[axis] > 0;
        if (isSized) button.padding[axis] = std::max(0.f, (TOUCH_TARGET - object.size[axis]) / 2);
    }
    return button;
}

void SetFinish(DefaultButtonCtrl& button, Finish finish) {
    constexpr const char* SPRITES[] = {"ui/button_green", "ui/button_red", "ui/button_brass", "ui/button_steel",
                                       "ui/panel_canvas"};
    button.Background->SetSprite(SPRITES[static_cast<int>(finish)]);
    if (!button.Text) return;
    const Lettering lettering = CaptionFor(finish, 0);
    button.Text->color = lettering.color;
    button.Text->style.outline = lettering.style.outline;
}

DefaultButtonCtrl& AddButton(GameObject& parent, std::string name, const Spot& spot, std::string caption, Finish finish,
                             std::string_view icon) {
    DefaultButtonCtrl& button = AddBlankButton(parent, std::move(name), spot, finish);
    const float height = HeightOf(spot);
    const float side = icon.empty() ? 0 : std::min(height - 16, 36.f);
    const float gap = icon.empty() ? 0 : ICON_GAP;
    if (!icon.empty()) button.Icon = &AddImage(*button.Face, "Icon", Left(11, LIP / 2, side, side), icon);
    button.Text = &AddText(*button.Face, "Text", Fill(CAPTION_SIDE + side + gap, 2, CAPTION_SIDE, LIP),
                           std::move(caption), CaptionFor(finish, std::min(height, 48.f)).Wrapped());
    return button;
}

DefaultButtonCtrl& AddIconButton(GameObject& parent, std::string name, const Spot& spot, std::string_view icon,
                                 Finish finish) {
    DefaultButtonCtrl& button = AddBlankButton(parent, std::move(name), spot, finish);
    const float inset = HeightOf(spot) * 0.12f;
    button.Background->borderScale = std::min(1.f, HeightOf(spot) / 44);
    button.Icon = &AddImage(*button.Face, "Icon", Fill(inset, inset, inset, inset + LIP / 2), icon);
    return button;
}

DefaultButtonCtrl& AddTileButton(GameObject& parent, std::string name, const Spot& spot, std::string caption,
                                 std::string_view icon, Finish finish) {
    DefaultButtonCtrl& button = AddBlankButton(parent, std::move(name), spot, finish);
    const float height = HeightOf(spot);
    const Lettering lettering = CaptionFor(finish, height);
    const bool isMain = lettering.style.face == Typeface::TITLE;
    const float size = isMain ? height * 0.3f : std::clamp(height * 0.19f, 12.f, 16.f);
    // A caption keeps clear of the rivets: above them on a tall tile, between them on a short one.
    const bool isTall = height >= TALL_TILE;
    const float foot = std::max(height * 0.08f + (finish == Finish::CANVAS ? 0 : LIP / 2), isTall ? OVER_RIVETS : 0);
    if (!isTall) button.Background->borderScale = SHORT_TILE_RIVETS;
    const float side = isTall ? 6 : BESIDE_RIVETS * SHORT_TILE_RIVETS + RIVET_CLEARANCE;
    button.Icon =
        &AddImage(*button.Face, "Icon", Fill(10, height * 0.08f, 10, foot + size * (isMain ? 1.05f : 1.2f)), icon);
    // Room for a second line of the smallest letters, which then rises over the picture.
    button.Text = &AddText(*button.Face, "Text", BottomBand(foot, std::max(size * 1.2f, 25.f), side, side),
                           std::move(caption), lettering.Sized(size).Wrapped().Aligned(Anchor::BOTTOM));
    button.Text->style.lineHeight = 1;
    if (!isTall) button.Text->style.minSize = SMALLEST_SHORT_CAPTION;
    return button;
}

DefaultButtonCtrl& AddCloseButton(GameObject& frame) {
    return AddIconButton(frame, "CloseButton", TopRight(-8, -8, 40, 40), "icons/close", Finish::RED);
}

PriceButton AddPriceButton(GameObject& parent, std::string name, const Spot& spot, std::string caption, Finish finish) {
    DefaultButtonCtrl& button = AddBlankButton(parent, std::move(name), spot, finish);
    const float height = HeightOf(spot);
    const bool stacked = height >= STACKED_PRICE_HEIGHT;
    const float foot = std::max(10.f, height * 0.18f);
    // Over a price the caption keeps below the face's rim.
    const Spot textSpot = stacked ? Fill(10, 6, 10, foot + 28) : Fill(10, 2, 83 + ICON_GAP, LIP);
    const Spot priceSpot = stacked ? BottomBand(foot, 26, 18, 18) : Right(11, LIP / 2, 72, 26);
    button.Text = &AddText(*button.Face, "Text", textSpot, std::move(caption),
                           CaptionFor(finish, std::min(height, 48.f)).Wrapped());

    GameObject& well = AddPlate(*button.Face, "Well", priceSpot, Palette::INK.WithAlpha(0.72f)).Object();
    return {button, AddChip(well, "Price", stacked ? MiddleBand(0, 22) : Sized(68, 22))};
}

Toggle AddToggle(GameObject& parent, std::string name, const Spot& spot) {
    DefaultButtonCtrl& button = MakeButton(AddGroup(parent, std::move(name), spot));
    button.Icon = &AddImage(*button.Face, "Switch", Fill(), "ui/toggle_on");
    auto& state = button.Icon->Object().Add<StateChangerCtrl>();
    state.EnabledSprite = button.Icon->sprite;
    state.DisabledSprite = &SpriteLibrary::instance->Get("ui/toggle_off");
    return {button, state};
}

NotifyButtonCtrl& AddBadge(DefaultButtonCtrl& button) {
    Image& glow = AddImage(button.Object(), "Glow", Fill(-9), "ui/halo", Image::Mode::SLICED);
    glow.border = 20;
    glow.color = Palette::BRASS;
    glow.Object().SetSiblingIndex(0);
    MakeLoop(glow.Object(), 1.6f, [&glow](float t) { glow.color.a = 0.6f + 0.35f * std::sin(2 * PI * t); });
    GameObject& shine = AddShine(*button.Face);
    GameObject& disc = AddImage(*button.Face, "NotificationComponent", TopRight(4, 2, 25, 25), "ui/badge").Object();
    disc.pivot = Anchor::CENTER;
    MakePulse(disc);

    auto& badge = button.Object().Add<NotifyButtonCtrl>();
    badge.Glow = &glow.Object();
    badge.Shine = &shine;
    badge.NotificationComponent = &disc;
    badge.NotificationText = &AddVerbatim(disc, "NotificationText", Fill(), "", INK_LABEL.Tinted(Palette::CREAM));
    badge.ShowNotificationComponent(false);
    return badge;
}

void AddFirstTapHint(DefaultButtonCtrl& button, std::string key, std::string message, BubbleDirection direction) {
    constexpr Vec2 EDGES[] = {Anchor::LEFT, Anchor::RIGHT, Anchor::TOP, Anchor::BOTTOM};
    auto& hint = button.Object().Add<TutorialTooltipCtrl>();
    hint.tutorialToolTipId = std::move(key);
    hint.toolTipMessage = std::move(message);
    hint.toolTipDirection = direction;
    hint.tooltipPosition =
        &button.Object().AddChild("TooltipPosition").Place(EDGES[static_cast<int>(direction)], {}, {});
}

}  // namespace tarnholt::Theme
