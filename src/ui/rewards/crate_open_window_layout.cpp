/*
 * Builds the object trees of the crate window and of its cards, and defines their animations as
 * functions of a clip's progress t, from 0 to 1. AddCrate gathers the moving parts in a CrateRig,
 * and AnimateCrate copies that rig into the clips. The window triggers "idle" and "open"; the end
 * of "open" swaps the whole picture for its pieces and triggers "burst" by itself. The cards are
 * instantiated inside the scaled stage, which their name plates have to allow for.
 */
#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "ui/campaign/campaign_art.h"
#include "ui/rewards/crate_collect_item_ctrl.h"
#include "ui/rewards/crate_open_window_ctrl.h"
#include "ui/theme/theme.h"

namespace tarnholt {

using namespace Theme;

namespace {

/// The crate and its fan of cards are laid out small and shown at this scale.
constexpr float STAGE_SCALE = 1.55f;
// At STAGE_SCALE this shows as about 195 by 152.
constexpr Vec2 CRATE_SIZE{126, 98};

constexpr float IDLE_PERIOD = 1.6f;
/// The lid gives way this long before the cards come out.
constexpr float RATTLE_TIME = CrateOpenWindowCtrl::OPENING_TIME - 0.25f;
constexpr float BURST_TIME = 0.9f;
constexpr int SPARKS = 18;

// Rises from 0 to 1 at t = 0.5 and falls back to 0. The clamp keeps it at 0 outside that range, so
// a steeper argument confines the arch to a part of a clip.
float Arch(float t) { return std::sin(PI * Clamp01(t)); }

/// The moving parts of the crate, and their poses.
struct CrateRig {
    GameObject* crate = nullptr;
    GameObject* lid = nullptr;
    GameObject* rays = nullptr;
    GameObject* flash = nullptr;
    GameObject* sparks = nullptr;

    // A positive stretch makes the crate taller and narrower by the same share: 0.2 gives a scale
    // of 0.8 by 1.2. A negative one squashes it.
    void Stand(float stretch, float tilt, float lift) const {
        crate->scale = {1 - stretch, 1 + stretch};
        crate->rotation = tilt;
        crate->position.y = lift;
    }

    /// A small hop now and then, to ask for a tap.
    void Idle(float t) const {
        // The hop fills the first quarter of the clip, 0.4 s of 1.6 s. The second arch runs from t
        // = 0.25 to 0.375 and squashes the crate as it lands; after that it stands still.
        const float hop = Arch(t * 4);
        Stand(0.04f * hop - 0.04f * Arch(t * 8 - 2), 2.5f * hop * std::sin(t * 16 * PI), 5 * hop);
        // Each of the three poses sets these alphas itself, so that no light from an earlier clip
        // lingers.
        rays->alpha = flash->alpha = sparks->alpha = 0;
    }

    void Rattle(float t) const {
        // The cube holds the squash back: -0.0175 at t = 0.5, but -0.14 at the end. The sine's
        // argument reaches 16 PI at t = 1, so the tilt comes back to 0, where Burst takes over.
        Stand(-0.14f * t * t * t, 7 * t * std::sin(t * (8 + 8 * t) * PI), 0);
        rays->alpha = sparks->alpha = 0;
        flash->alpha = 0.5f * t * t;
        // Ends at 0.6, the scale at which Burst picks the flash up.
        flash->scale = Vec2(0.3f + 0.3f * t);
    }

    void Burst(float t) const {
        Stand(0.2f * (1 - Eased(Ease::OUT_ELASTIC, t)), 0, 0);
        // At t = 0 the lid is at the start of its path, unturned and opaque, so a burst needs no
        // reset after the one before. It stays opaque until t = 0.5 and has faded out by 0.75.
        lid->MoveTo({170 * t, 420 * t * (1 - 0.55f * t)});
        lid->rotation = -170 * t;
        lid->alpha = Clamp01(3 - 4 * t);
        rays->alpha = Clamp01(5 * t);
        rays->scale = Vec2(Eased(Ease::OUT_BACK, t));
        flash->alpha = 1 - Eased(Ease::OUT_QUAD, t);
        flash->scale = Vec2(0.6f + 1.4f * Eased(Ease::OUT_EXPO, t));
        sparks->alpha = Clamp01(3 - 3 * t);
        int index = 0;
        for (const auto& spark : sparks->Children()) {
            const float reach = 110 + 45 * static_cast<float>(index % 3);
            // The 18 sparks have 17 gaps between them and so spread evenly from -10 to 190
            // degrees. This line also advances index, so reach, which cycles through 110, 155 and
            // 200, must be worked out before it.
            const Vec2 heading = DirectionOf(-10 + 200.f * static_cast<float>(index++) / (SPARKS - 1));
            spark->MoveTo(heading * reach * Eased(Ease::OUT_CUBIC, t) - Vec2{0, 40 * t * t});
            spark->rotation = reach * 2 * t;
        }
    }
};

GameObject& AddLight(GameObject& parent, std::string name, const Spot& spot, Color color) {
    Image& light = AddImage(parent, std::move(name), spot, "effects/glow", Image::Mode::STRETCH);
    light.color = color;
    light.glow = 0.7f;
    return light.Object();
}

GameObject& AddSparks(GameObject& stage) {
    GameObject& sparks = AddGroup(stage, "Sparks", Center(0, 18, 0, 0));
    for (int i = 0; i < SPARKS; ++i) {
        const float side = i % 2 ? 12 : 20;
        AddImage(sparks, "Spark", Sized(side, side), "rewards/sparkle").color = i % 4 ? Palette::BRASS : Palette::CREAM;
    }
    return sparks;
}

void AnimateCrate(CrateOpenWindowCtrl& window, const CrateRig& rig) {
    Animator& animator = window.CrateButton->Object().Add<Animator>(Clock::REAL);
    // Runs after this function has returned. Both captures refer to the components themselves,
    // while the rig, a local of AddCrate, is copied into each clip.
    const auto giveWay = [&window, &animator] {
        window.ChangeCrateImageToOpen();
        animator.SetTrigger("burst");
    };
    animator.AddClip("idle", {.duration = IDLE_PERIOD, .apply = [rig](float t) { rig.Idle(t); }, .loop = true})
        .AddClip("open", {.duration = RATTLE_TIME, .apply = [rig](float t) { rig.Rattle(t); }, .onEnd = giveWay})
        .AddClip("burst", {.duration = BURST_TIME, .apply = [rig](float t) { rig.Burst(t); }});
    window.CrateAnimator = &animator;
}

void AddCrate(CrateOpenWindowCtrl& window, GameObject& stage) {
    CrateRig rig;
    AddLight(stage, "Floor", Center(0, -42, 330, 70), Palette::BRASS.WithAlpha(0.35f));
    window.Glow = &AddGroup(stage, "Glow", Sized(250, 250));
    AddRays(*window.Glow, "Rays", Fill(), Palette::BRASS.WithAlpha(0.5f));
    MakePulse(AddLight(*window.Glow, "Light", Fill(), Palette::BRASS.WithAlpha(0.7f)), 0.15f, IDLE_PERIOD);
    rig.rays = AddRays(stage, "Rays", Center(0, 18, 380, 380), Palette::BRASS.WithAlpha(0.8f)).Object().Parent();
    AddImage(stage, "Shadow", Center(2, -41, 140, 20), "ui/ground_shadow", Image::Mode::STRETCH);

    DefaultButtonCtrl& button = MakeButton(AddGroup(stage, "CrateButton", Sized(CRATE_SIZE.x, CRATE_SIZE.y)));
    window.CrateButton = &button.OnClick(window, &CrateOpenWindowCtrl::OnClickCrate);
    rig.crate = &AddGroup(*button.Face, "Crate", Bottom(0, 0, CRATE_SIZE.x, CRATE_SIZE.y));
    // Body, picture and lid fill the same box, so the pieces can replace the picture without a
    // shift, and all three follow the pose of rig.crate.
    window.CrateBody = &AddImage(*rig.crate, "Body", Fill());
    button.Icon = &AddImage(*rig.crate, "Picture", Fill());
    window.CrateLid = &AddImage(*rig.crate, "Lid", Fill());
    rig.lid = &window.CrateLid->Object();
    window.RemainingText = &AddVerbatim(*button.Face, "RemainingText", BottomRight(-6, 0, 40, 26), "", HEADING);

    rig.flash = &AddLight(stage, "Flash", Center(0, 14, 320, 320), Palette::CREAM);
    rig.sparks = &AddSparks(stage);
    // The clips take a copy of the rig, so each of its parts must be set before this call.
    AnimateCrate(window, rig);
}

}  // namespace

CrateOpenWindowCtrl& CrateOpenWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<CrateOpenWindowCtrl>();
    window.waitsForCrate = false;
    // The veil is thin at the top, where the purse fills.
    AddImage(root, "Veil", Fill(-8), "rewards/veil", Image::Mode::STRETCH).Object().Add<Blocker>();
    GameObject& show = AddGroup(root, "Show", Sized(800, 450));
    MakeAnimated(window, &show);

    GameObject& stage = AddGroup(show, "Stage", Center(0, -56, 0, 0));
    stage.scale = Vec2(STAGE_SCALE);
    AddCrate(window, stage);

    GameObject& ribbon = Campaign::AddRibbon(show, Top(0, 76, 360, 62));
    window.TitleText = &AddText(ribbon, "TitleText", Fill(56, 2, 56, 16), "", TITLE.Sized(26));
    window.Hint =
        &AddText(show, "Hint", Center(0, -149, 300, 22), "Tap the crate to open it!", HEADING.Sized(18)).Object();
    MakePulse(*window.Hint, 0.05f);

    // _ShowButtons switches this list as a whole; a button left out of it would stay up during a
    // show.
    window.buttons = {
        &AddButton(show, "VideoButton", Bottom(-112, 10, 210, 52), "OPEN AGAIN", Finish::BRASS, "icons/video")
             .OnClick(window, &CrateOpenWindowCtrl::OnvideoClick)
             .Object(),
        &AddButton(show, "CollectButton", Bottom(112, 10, 210, 52), "COLLECT")
             .OnClick(window, &CrateOpenWindowCtrl::OnCollectReward)
             .Object()};
    return window;
}

CrateCollectItemCtrl& CrateCollectItemCtrl::Build(GameObject& root) {
    auto& card = Sized(62, 75).ApplyTo(root).Add<CrateCollectItemCtrl>();
    GameObject& light = AddLight(root, "Light", Fill(-36), Palette::BRASS);
    GameObject& leaf = AddGroup(root, "Leaf");
    GameObject& back = AddImage(leaf, "Back", Fill(), "rewards/prize_card_back").Object();
    GameObject& front = AddImage(leaf, "Front", Fill(), "rewards/prize_card_front").Object();
    card.ItemImage = &AddImage(front, "ItemImage", Top(0, 5, 31, 31));
    card.CountText = &AddVerbatim(front, "CountText", TopBand(37, 14, 6, 6), "", NUMBER.Sized(14));
    // The plate is drawn at the canvas's own scale, so that a long name can shrink as far as any other text.
    GameObject& plate = AddGroup(front, "NamePlate", Bottom(0, 3, 52, 18));
    // Undoes the stage's scale, while the size grows by the same factor: 52 by 18 becomes 80.6 by
    // 27.9 and still covers the same part of the card. This holds as long as the card is a child
    // of the stage.
    plate.scale = Vec2(1 / STAGE_SCALE);
    plate.size *= STAGE_SCALE;
    card.NameText = &AddText(plate, "NameText", Fill(), "", LABEL.Sized(13).Wrapped());
    GameObject& tick = AddImage(front, "Tick", Center(21, 26, 26, 26), "icons/check").Object();
    front.SetActive(false);
    light.alpha = 0;
    tick.scale = {};

    // The faces change at t = 0.5, where the cosine brings the width to 0 and hides the swap. The
    // light ends at Arch(0.8), about 0.59, so an opened card keeps a glow until tickOff takes it
    // to 0.
    const auto turnOver = [&](float t) {
        back.SetActive(t < 0.5f);
        front.SetActive(t >= 0.5f);
        leaf.scale = Vec2{std::abs(std::cos(PI * t)), 1} * (1 + 0.25f * Arch(t));
        light.alpha = Arch(t * 0.8f);
    };
    const auto tickOff = [&](float t) {
        leaf.scale = Vec2(1 + 0.18f * Arch(t));
        light.alpha = Arch(t);
        tick.scale = Vec2(Eased(Ease::OUT_BACK, t));
    };
    card.CardAnimator = &root.Add<Animator>(Clock::REAL);
    // Slightly shorter than REVEAL_TIME, so a card has turned before the next one starts.
    card.CardAnimator->AddClip("open", {.duration = 0.24f, .apply = turnOver})
        .AddClip("collect", {.duration = 0.3f, .apply = tickOff});
    return card;
}

}  // namespace tarnholt
