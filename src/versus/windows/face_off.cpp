/*
 * Builds the picture of two squads facing each other across a landscape, with the emblem between
 * them. AddFaceOff gives each side a badge with laurels, soldiers, a name plate and a lamp, and
 * returns both badges for the caller to drive. AddFaceOffPicture has only the squads. Each side is
 * laid out in fixed units and then scaled as a whole to the space it gets, and the `enemy` flag
 * mirrors it.
 */
#include "versus/windows/face_off.h"

#include <cmath>
#include <numbers>

#include "battle/figures/figure_armature.h"
#include "engine/animation/animator.h"
#include "ui/framework/ui_behaviour.h"
#include "ui/theme/elements.h"
#include "ui/widgets/backdrop.h"

namespace tarnholt {

using namespace Theme;

namespace {

/// In the units of his art.
constexpr float SOLDIER_HEIGHT = 255;
/// One side's share of the picture, and the emblem, before they are scaled to it.
constexpr Vec2 SIDE_SIZE{330, 262};
constexpr Vec2 EMBLEM_SIZE{160, 160};
constexpr float BLINK_TIME = 0.4f;
constexpr float FLICKER_PERIOD = 1.2f;

/// Scales its object to the largest size at which `room` fits into the parent.
class ScaleToParent : public Component {
public:
    explicit ScaleToParent(Vec2 room) : _room(room) {}

private:
    void Arrange() override {
        // The smaller ratio wins, so the content keeps its shape and nothing sticks out. A side of
        // 330 by 262 in a space of 660 by 393 gives the ratios 2 and 1.5; it is scaled by 1.5 and
        // is then 495 wide.
        const Vec2 fit = Object().Parent()->Size() / _room;
        Object().scale = Vec2(std::min(fit.x, fit.y));
    }

    Vec2 _room;
};

// Goes from 0 up to 1 at the half and back to 0, so a clip built on it ends as it began and can
// loop without a jump.
float Swell(float share) { return std::sin(share * std::numbers::pi_v<float>); }

GameObject& AddSide(GameObject& field, std::string name, bool enemy) {
    // The sides cover 0 to 0.43 and 0.57 to 1 of the width. The emblem's box, 0.385 to 0.615,
    // fills the gap and overlaps each side by 0.045.
    const float left = enemy ? 0.57f : 0;
    GameObject& half = AddGroup(field, enemy ? "Right" : "Left", Share({left, 0}, {left + 0.43f, 1}));
    GameObject& side = half.AddChild(std::move(name)).Place(Anchor::BOTTOM, {}, SIDE_SIZE);
    side.Add<ScaleToParent>(SIDE_SIZE);
    return side;
}

std::vector<Renderer*> AddSquad(GameObject& side, float ground, bool enemy) {
    // Flips the x offsets, so that on both sides the officer, at 78 or -78, stands nearest the
    // middle and the machine gunner farthest from it.
    const float forward = enemy ? -1 : 1;
    return {
        &AddSoldier(side, "machine_gunner", {-112 * forward, ground + 14}, 140, enemy),
        &AddSoldier(side, "rifleman", {-28 * forward, ground + 8}, 152, enemy),
        &AddSoldier(side, "officer", {78 * forward, ground}, 174, enemy),
    };
}

void AddEmblem(GameObject& field) {
    GameObject& emblem = AddGroup(AddGroup(field, "Middle", Share({0.385f, 0.25f}, {0.615f, 0.95f})), "Emblem",
                                  Sized(EMBLEM_SIZE.x, EMBLEM_SIZE.y));
    emblem.Add<ScaleToParent>(EMBLEM_SIZE);
    AddRays(emblem, "Rays", Sized(250, 250), Palette::CREAM.WithAlpha(0.55f));
    AddImage(emblem, "Arms", Fill(), "versus/emblem");
    AddVerbatim(emblem, "Letters", Center(0, 3, 76, 56), "VS", TITLE.Sized(42));
}

void AddNamePlate(UserComponentCtrl& badge, bool enemy) {
    GameObject& plate = AddPanel(badge.Object(), "Plate", Bottom(enemy ? -10 : 10, 8, 270, 46));
    // Measures from the outer end of the plate, so the lamp sits away from the emblem on both
    // sides.
    const auto edge = enemy ? Right : Left;
    GameObject& well = AddPanel(plate, "Well", edge(36, 0, 226, 32), Material::INSET);
    badge.NameText = &AddVerbatim(well, "NameText", Fill(12, 2, 12, 2), "", HEADING.Sized(19));
    badge.NameText->Object().Add<PlayersText>();
    badge.NameAnimator = &badge.NameText->Object().Add<Animator>(Clock::REAL);
    badge.NameAnimator->defaultClip = "search";
    badge.NameAnimator->AddClip(
        "search", {.duration = FLICKER_PERIOD,
                   .apply = [name = &badge.NameText->Object()](float t) { name->alpha = 1 - Swell(t) / 4; },
                   .loop = true});
    // Off at first, so the name does not flicker until something enables the animator. The clip
    // takes its alpha from 1 down to 0.75 and back.
    badge.NameAnimator->SetEnabled(false);

    // The holder fixes the place while the lamp inside it is scaled, so glass and rim swell
    // together, up to 1.25 times their size. The clip keeps a reference to the lamp, which also
    // carries the animator.
    GameObject& lamp = AddGroup(AddGroup(plate, "LampHolder", edge(-16, 0, 58, 58)), "Lamp");
    badge.ProfilepicComponentImage = &AddImage(lamp, "ProfilepicComponentImage", Fill(), "versus/lamp_glass");
    AddImage(lamp, "Rim", Fill(), "versus/lamp_rim");
    badge.Animator = &lamp.Add<Animator>(Clock::REAL);
    badge.Animator->AddClip(
        "blinkonce", {.duration = BLINK_TIME, .apply = [&lamp](float t) { lamp.scale = Vec2(1 + Swell(t) / 4); }});
}

GameObject& AddLaurels(GameObject& side, bool enemy) {
    GameObject& laurels = AddGroup(side, "WinnerElements", Top(enemy ? 44 : -44, 4, 190, 60));
    AddRays(laurels, "Rays", Sized(200, 200));
    AddImage(laurels, "Ribbon", Fill(), "versus/winner");
    AddText(laurels, "Caption", Center(0, 1, 104, 26), "WINNER", HEADING.Sized(19));
    return laurels;
}

UserComponentCtrl& AddBadge(GameObject& field, std::string name, bool enemy) {
    auto& badge = AddSide(field, std::move(name), enemy).Add<UserComponentCtrl>();
    badge.WinnerElements = &AddLaurels(badge.Object(), enemy);
    // The plate reaches from 8 to 54 above the bottom, so the squad stands at 52, and the plate,
    // added afterwards, comes in front of it.
    badge.Soldiers = AddSquad(badge.Object(), 52, enemy);
    AddNamePlate(badge, enemy);
    return badge;
}

}  // namespace

GameObject& AddField(GameObject& parent, const Spot& spot, std::string_view landscape) {
    // The inset of 2 lets the ink show around the field as a thin frame.
    GameObject& field = AddGroup(AddSolid(parent, "Picture", spot, Palette::INK).Object(), "Field", Fill(2));
    field.clipsChildren = true;
    field.Add<Backdrop>(landscape);
    return field;
}

Renderer& AddSoldier(GameObject& parent, std::string_view figure, Vec2 at, float height, bool enemy) {
    GameObject& stand = parent.AddChild(std::string(figure)).Place(Anchor::BOTTOM, at, {});
    // The mirroring is on the stand and not on the figure, so the shadow, which is also its child,
    // turns with it.
    stand.scale.x = enemy ? -1 : 1;
    GameObject& body = stand.AddChild("Figure");
    Armature& armature = AddFigureArmature(body, figure, enemy);
    // A larger value makes a smaller figure: a height of 174 gives about 1.47, a height of 140
    // about 1.82.
    armature.unitsPerWorld = SOLDIER_HEIGHT / height;
    armature.clock = Clock::REAL;
    armature.Play("Idle");
    AddFigureShadow(stand, armature.GetRig(), armature.unitsPerWorld);
    // The shadow was added after the body, so the body is moved behind it in the order to be drawn
    // on top.
    body.SetAsLastSibling();
    return armature;
}

FaceOff AddFaceOff(GameObject& parent, const Spot& spot, std::string_view landscape) {
    GameObject& field = AddField(parent, spot, landscape);
    AddEmblem(field);
    // Braces evaluate from left to right, so the user's side is always added before the
    // opponent's.
    return {AddBadge(field, "UserComponent", false), AddBadge(field, "OpponentComponent", true)};
}

void AddFaceOffPicture(GameObject& parent, const Spot& spot, std::string_view landscape) {
    GameObject& field = AddField(parent, spot, landscape);
    AddEmblem(field);
    // With no name plate to stand behind, the squads are placed lower, at 26 instead of 52.
    for (const bool enemy : {false, true}) AddSquad(AddSide(field, "Squad", enemy), 26, enemy);
}

}  // namespace tarnholt
