/*
 * Builds the animated scenes that explain a lesson, out of real figures, cards and meters. Each
 * scene is laid out once, and all but the briefing then hand Film a function that poses everything
 * from a single progress value between 0 and 1. Since a pose depends on that value alone, the
 * moments in a film are shares of FILM_TIME, and the parts stay in step without keeping any state.
 * The helpers add props by their middle, counted from the scene's lower left; later props lie over
 * earlier ones.
 */
#include "ui/tutorial/lesson_pictures.h"

#include <array>
#include <cmath>

#include "battle/figures/figure_armature.h"
#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "ui/theme/elements.h"
#include "ui/widgets/backdrop.h"
#include "ui/widgets/progress_panel_ctrl.h"

namespace tarnholt::LessonPictures {

using namespace Theme;

namespace {

// Seconds for a whole film. A stretch of 0.1 in the poses below therefore lasts 0.36 seconds.
constexpr float FILM_TIME = 3.6f;
/// Art units to a canvas unit: a man is about 85 tall.
constexpr float FIGURE_UNITS = 3;
constexpr bool ENEMY = true;

/// How far the film's progress `t` is through the stretch between two moments.
float During(float t, float from, float to, Ease ease = Ease::LINEAR) {
    // The clamp holds 0 before the stretch and 1 after it, so that stretches can be added and
    // subtracted freely. During(0.5, 0.4, 0.8) is 0.25. The two moments must differ, or this
    // divides by zero.
    return Eased(ease, Clamp01((t - from) / (to - from)));
}

/// Rises to 1 and falls to 0 again within that stretch.
float Swell(float t, float from, float to) { return std::max(0.f, std::sin(PI * During(t, from, to))); }

/// Positions in a scene count from its lower left.
GameObject& AddProp(GameObject& scene, std::string name, Vec2 at, Vec2 size = {}) {
    GameObject& prop = scene.AddChild(std::move(name)).Place(Anchor::BOTTOM_LEFT, at, size);
    prop.pivot = Anchor::CENTER;
    return prop;
}

GameObject& AddPicture(GameObject& scene, std::string_view sprite, Vec2 at, Vec2 size) {
    GameObject& prop = AddProp(scene, "Prop", at, size);
    prop.Add<Image>(sprite);
    return prop;
}

GameObject& AddScene(GameObject& view, std::string name) {
    GameObject& scene = AddGroup(view, std::move(name));
    // Negative insets push the landscape past the scene's edges: for 480 x 190 it is 600 x 330.
    // The parent has to clip what sticks out.
    AddGroup(scene, "Landscape", Fill(-60, -90, -60, -50)).Add<Backdrop>();
    return scene;
}

Armature& AddActor(GameObject& scene, std::string_view figure, Vec2 at, std::string_view clip, bool enemy = false) {
    GameObject& actor = AddProp(scene, "Actor", at);
    // Mirrors an enemy to face the other way. It is done on the actor, so the armature's own
    // object keeps its scale.
    actor.scale.x = enemy ? -1 : 1;
    AddImage(actor, "Shadow", Center(0, 0, 46, 10), "ui/ground_shadow", Image::Mode::STRETCH);
    Armature& armature = AddFigureArmature(actor.AddChild("Figure"), figure, enemy);
    armature.unitsPerWorld = FIGURE_UNITS;
    armature.clock = Clock::REAL;
    armature.Play(clip, Armature::REPEAT);
    return armature;
}

// The armature sits on the "Figure" child; its parent carries the shadow too, so moving the parent
// keeps the two together.
GameObject& Placement(const Armature& actor) { return *actor.Object().Parent(); }

/// Its position is the tip of its finger.
GameObject& AddHand(GameObject& scene) {
    GameObject& hand = AddPicture(scene, "tutorial/pointing_hand", {}, {54, 66});
    // Shares of the 54 x 66 picture: the fingertip is about 19 from its left and 63 from its
    // bottom. MoveTo then takes the point that the hand touches.
    hand.pivot = {0.36f, 0.96f};
    return hand;
}

GameObject& AddCard(GameObject& scene, std::string_view thumb, std::string_view currency, Vec2 at) {
    GameObject& card = AddProp(scene, "Card", at, {76, 50});
    card.Add<Image>("ui/card_selected", Image::Mode::SLICED);
    AddImage(card, "Thumb", Fill(5, 5, 27, 6), thumb, Image::Mode::COVER);
    AddImage(card, "PricePlate", RightBand(4, 24, 4, 5), "hud/price_plate", Image::Mode::STRETCH);
    AddImage(card, "Currency", Right(5, 0, 22, 22), currency);
    return card;
}

ProgressPanelCtrl& AddMeter(GameObject& scene, std::string caption, std::string_view icon, Color color) {
    // In a scene 190 high the meter's middle is at 190 - 8 - 23 = 159, the height at which the
    // films line up the arrow beside it.
    GameObject& panel = AddPanel(scene, "Meter", TopLeft(8, 8, 230, 46));
    AddImage(panel, "Icon", Left(11, 0, 32, 32), icon);
    ProgressPanelCtrl& bar = AddBar(panel, "Bar", MiddleBand(1, 24, 46, 14), color);
    AddText(panel, "Caption", MiddleBand(1, 24, 54, 20), std::move(caption), LABEL.Left());
    return bar;
}

GameObject& Film(GameObject& scene, std::function<void(float)> pose) {
    // Being the default clip, the film needs no call to play it. Real time keeps it running while
    // the lesson has the battle paused.
    scene.Add<Animator>(Clock::REAL).AddClip("film", {FILM_TIME, std::move(pose), true}).defaultClip = "film";
    return scene;
}

}  // namespace

GameObject& AddBriefing(GameObject& view) {
    GameObject& scene = AddScene(view, "Briefing");
    // The back row comes first, so that the front row is drawn over it.
    for (const Vec2 at : {Vec2(290, 44), Vec2(390, 42), Vec2(240, 18), Vec2(340, 14), Vec2(440, 16)}) {
        AddActor(scene, "rifleman", at, "Idle");
    }
    // One art unit to a canvas unit makes the officer three times as large as the men. His feet
    // are 92 below the scene's edge, which leaves his upper part in view.
    AddActor(scene, "officer", {96, -92}, "Idle").unitsPerWorld = 1;
    return scene;
}

GameObject& AddCourage(GameObject& view) {
    GameObject& scene = AddScene(view, "MoneyResourceThumb");
    GameObject& recruit = Placement(AddActor(scene, "rifleman", {0, 22}, "Run"));
    ProgressPanelCtrl& meter = AddMeter(scene, "COURAGE", "courage_points_icon", Palette::BRASS);
    AddPicture(scene, "icons/advance", {272, 159}, {36, 36});
    GameObject& card = AddCard(scene, "item_thumb_rifleman", "courage_points_icon", {344, 157});
    GameObject& hand = AddHand(scene);
    // What is captured by reference here are references to objects in the scene, which outlive
    // this function. A plain local would have to be captured by value.
    return Film(scene, [&](float t) {
        constexpr float HIRE = 0.4f;
        // The meter fills from 0.6 to 1 at HIRE, loses a whole bar by 0.46, where it is at 0.06,
        // and is back at 0.6 when the film ends. The start and the end match, so the repeat shows
        // no jump.
        meter.SetProgress(0.6f + t - During(t, HIRE, HIRE + 0.06f) * 1.f);
        const float press = Swell(t, HIRE - 0.05f, HIRE + 0.05f);
        card.scale = Vec2(1 - 0.1f * press);
        // The hand reaches the card at HIRE, rests on it until 0.5 and is back by 0.8: the second
        // stretch undoes the first.
        hand.MoveTo(Lerp(Vec2(400, 110), Vec2(350, 150),
                         During(t, 0.1f, HIRE, Ease::IN_OUT_QUAD) - During(t, 0.5f, 0.8f, Ease::IN_OUT_QUAD)));
        // The run is shifted to begin at HIRE, off the left edge at -40. The film ends with the
        // recruit at share 0.6, x = 296, and starts again from the same place; he leaves at 520
        // just before the next hire.
        recruit.position.x = Lerp(-40.f, SIZE.x + 40, t < HIRE ? t + 1 - HIRE : t - HIRE);
    });
}

GameObject& AddDragAndDrop(GameObject& view) {
    constexpr Vec2 FROM{70, 36}, TO{368, 52};
    GameObject& scene = AddScene(view, "DragNDropThumb");
    const std::array victims{&AddActor(scene, "rifleman", {396, 40}, "Idle", ENEMY),
                             &AddActor(scene, "rifleman", {344, 20}, "Idle", ENEMY)};
    // A straight line with a sine hump of 90 on it. Halfway it gives (219, 44) + (0, 90) = (219,
    // 134). The dots and the hand share it, so the hand follows the dotted path.
    const auto arc = [FROM, TO](float t) { return Lerp(FROM, TO, t) + Vec2(0, 90 * std::sin(PI * t)); };
    // Dots 2 to 14 of 16 leave both ends free for the card and the target.
    for (int dot = 2; dot < 15; ++dot) AddPicture(scene, "tutorial/dot", arc(static_cast<float>(dot) / 16), {10, 10});
    AddCard(scene, "item_thumb_grenade", "rage_points_icon", FROM);
    GameObject& target = AddPicture(scene, "hud/target", TO, {64, 64});
    target.Get<Image>()->color = Color::Hex(0x7dff5a);
    GameObject& blast = AddPicture(scene, "effects/explosion", TO + Vec2(0, 26), {150, 150});
    GameObject& hand = AddHand(scene);
    // A child of the hand, so it is carried along without a pose of its own.
    GameObject& grenade = AddImage(hand, "Grenade", Top(-8, -30, 40, 40), "item_thumb_grenade").Object();
    // The arc and the array of victims are locals and are copied; the rest are references to
    // objects in the scene.
    return Film(scene, [&, arc, victims](float t) {
        constexpr float DROP = 0.58f;
        // The hand arrives at 0.52, waits until DROP and then fades out where it is.
        hand.MoveTo(arc(During(t, 0.1f, DROP - 0.06f, Ease::IN_OUT_QUAD))).alpha = 1 - During(t, DROP, DROP + 0.08f);
        grenade.SetActive(t > 0.08f && t < DROP);
        target.SetActive(t < DROP);
        // At scale 0 until DROP, so the blast needs no switching off before it. It fades from 0.70
        // to 0.82.
        blast.scale = Vec2(During(t, DROP, DROP + 0.08f, Ease::OUT_BACK));
        blast.alpha = 1 - During(t, DROP + 0.12f, DROP + 0.24f);
        // During is 0 up to DROP, which holds the first pose of Idle; the fall then takes until
        // 0.78 and its last pose stays.
        for (Armature* victim : victims) victim->PoseAt(t < DROP ? "Idle" : "FallBack", During(t, DROP, DROP + 0.2f));
    });
}

GameObject& AddRage(GameObject& view) {
    // METER is the middle of the meter's icon, to within a unit: 8 + 11 + 16 = 35 across and 159
    // up. Move it along with AddMeter's layout.
    constexpr Vec2 VICTIM{390, 22}, METER{36, 159};
    GameObject& scene = AddScene(view, "RagePointsResourceThumb");
    Armature& shooter = AddActor(scene, "rifleman", {110, 22}, "Idle");
    Armature& victim = AddActor(scene, "rifleman", VICTIM, "Idle", ENEMY);
    ProgressPanelCtrl& meter = AddMeter(scene, "RAGE", "rage_points_icon", Color::Hex(0xf0643c));
    AddPicture(scene, "icons/advance", {272, 159}, {36, 36});
    GameObject& card = AddCard(scene, "item_thumb_grenade", "rage_points_icon", {344, 157});
    GameObject& flame = AddPicture(scene, "rage_points_icon", {}, {40, 40});
    return Film(scene, [&, VICTIM, METER](float t) {
        constexpr float SHOT = 0.15f, GAIN = 0.62f;
        // Before the shot he holds the last pose of Attack, the same one in which the film ends,
        // so the repeat does not make him jerk.
        shooter.PoseAt("Attack", t < SHOT ? 1 : During(t, SHOT, SHOT + 0.2f));
        victim.PoseAt(t < SHOT ? "Idle" : "FallBack", During(t, SHOT, SHOT + 0.2f));
        flame.SetActive(t > SHOT && t < GAIN);
        // The flame hangs over the victim until 0.30 and reaches the meter at GAIN. There it is
        // switched off, and the meter starts to rise.
        flame.MoveTo(Lerp(VICTIM + Vec2(0, 50), METER, During(t, SHOT + 0.15f, GAIN, Ease::IN_OUT_QUAD)));
        meter.SetProgress(Lerp(0.35f, 0.85f, During(t, GAIN, GAIN + 0.08f)));
        // The card swells only once the meter is full, from 0.70 to 0.86, and is largest, 1.15, at
        // 0.78.
        card.scale = Vec2(1 + 0.15f * Swell(t, GAIN + 0.08f, GAIN + 0.24f));
    });
}

GameObject& AddSwipe(GameObject& view) {
    constexpr float SWEEP = 220;
    GameObject& scene = AddScene(view, "SwipeThumb");
    Backdrop& landscape = *scene.GetInChildren<Backdrop>();
    // Holds just the figures, so that they slide while the arrows and the dots stay where they
    // are.
    GameObject& field = AddGroup(scene, "Field");
    for (const Vec2 at : {Vec2(110, 40), Vec2(60, 18), Vec2(160, 14)}) AddActor(field, "rifleman", at, "Idle");
    // These stand beyond the right edge, 480. With the full sweep of 220 they come to x = 380, 330
    // and 430.
    for (const Vec2 at : {Vec2(600, 40), Vec2(550, 18), Vec2(650, 14)}) AddActor(field, "rifleman", at, "Idle", ENEMY);
    AddPicture(scene, "icons/advance", {70, 148}, {44, 44}).scale.x = -1;
    AddPicture(scene, "icons/advance", {410, 148}, {44, 44});
    for (float x = 110; x <= 370; x += 20) AddPicture(scene, "tutorial/dot", {x, 148}, {10, 10});
    GameObject& hand = AddHand(scene);
    return Film(scene, [&](float t) {
        const float shift =
            -SWEEP * (During(t, 0.1f, 0.4f, Ease::IN_OUT_QUAD) - During(t, 0.6f, 0.9f, Ease::IN_OUT_QUAD));
        // One shift drives the ground, the figures and the hand, so the field seems to stick to
        // the finger. The hand goes from 350 to 130 and back.
        landscape.shift = field.position.x = shift;
        hand.MoveTo({350 + shift, 150});
    });
}

}  // namespace tarnholt::LessonPictures
