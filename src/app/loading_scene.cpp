/*
 * Builds the screen shown while the game loads: a backdrop, a marching column, the logo, the
 * version and a progress bar. It also adds the start-up object, whose signals drive the rest:
 * progress moves the bar, and the loaded user data decides the motto's language. The column runs
 * on its own, moved by its component's Update.
 */
#include "app/scenes.h"
#include "battle/figures/figure_armature.h"
#include "core/config.h"
#include "core/localization/localization_controller.h"
#include "core/localization/localization_table.h"
#include "core/startup/main.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig_library.h"
#include "engine/platform/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/diagnostics/test_labels.h"
#include "services/plain_widgets.h"
#include "ui/widgets/backdrop.h"
#include "ui/widgets/progress_panel_ctrl.h"

namespace tarnholt {
namespace {

struct Marcher {
    // Names the child object and also selects the rig and the armature.
    const char* figure;
    /// Canvas units from the head of the column.
    Vec2 place;
};

/// From the back of the field to the front.
constexpr Marcher COLUMN[] = {
    {"heavy_tank", {-520, 38}},  {"rifleman", {-130, 34}},    {"machine_gunner", {-270, 30}}, {"rifleman", {-880, 28}},
    {"officer", {0, 14}},        {"grenadier", {-770, 10}},   {"rifleman", {-200, 6}},        {"rifleman", {-85, 0}},
    {"flamethrower", {-330, 0}}, {"stormtrooper", {-690, 0}},
};
// Shared by the shadow and the armature, so that both keep the same scale.
constexpr float MARCHER_UNITS = 2.6f;
constexpr float MARCH_SPEED = 95;

/// A column that crosses the screen while the game loads, out of step.
class March : public Component {
    void OnCreate() override {
        // Grows by 0.07 s for each marcher, so the first restarts its run at 0.07 s and the tenth
        // at 0.7 s, which sets their strides apart.
        double delay = 0;
        for (const Marcher& marcher : COLUMN) {
            GameObject& ground = Object().AddChild(marcher.figure).MoveTo(marcher.place);
            AddFigureShadow(ground, RigLibrary::instance->Get(marcher.figure), MARCHER_UNITS);
            Armature& armature = AddFigureArmature(ground.AddChild("Armature"), marcher.figure);
            armature.unitsPerWorld = MARCHER_UNITS;
            // Runs at once, so that no figure glides along in a still pose before its delayed
            // restart.
            armature.Play("Run", Armature::REPEAT);
            Invoke(delay += 0.07, [&armature] {
                armature.Stop();
                armature.Play("Run", Armature::REPEAT);
            });
        }
    }

    // Moves the parent of all the marchers, so their spacing holds. At 95 units a second the
    // column covers 950 in ten seconds.
    void Update() override { Object().position.x += MARCH_SPEED * Time::Delta(); }
};

ProgressPanelCtrl& AddProgressPanel(GameObject& parent) {
    GameObject& frame = parent.AddChild("ProgressPanel").Place(Anchor::BOTTOM, {0, 26}, {440, 44});
    frame.Add<Image>("ui/panel_steel", Image::Mode::SLICED);
    GameObject& well = frame.AddChild("Well").Stretch({14, 10, 14, 10});
    well.Add<Image>("ui/panel_inset", Image::Mode::SLICED);

    auto& panel = frame.Add<ProgressPanelCtrl>();
    // Follows from the layout: the frame's 440 less insets of 14 on each side leaves a well of
    // 412, and a margin of 4 at both ends leaves 404. Change it together with the frame's width or
    // the insets, or a full bar will no longer fit the well.
    panel.fillerFullWidth = 404;
    panel.ProgressFiller = &well.AddChild("ProgressFiller").Place(Anchor::LEFT, {4, 0}, {0, 16});
    panel.ProgressFiller->Add<Image>("ui/loading_fill", Image::Mode::SLICED).border = 6;
    panel.PercentageText = &well.AddChild("PercentageText")
                                .Stretch()
                                .Add<Label>("", TextStyle{.size = 16, .outline = 0.1f}, Color::Hex(0xfff4d8));
    return panel;
}

void AddVersion(GameObject& parent) {
    Label& label = PlainWidgets::AddLettering(parent, "VersionText", "", 12);
    // The component sits on the label's own object, so the pointer it is given refers to a
    // neighbour on the same object.
    label.Object().Place(Anchor::BOTTOM_RIGHT, {-4, 4}, {50, 18}).Add<VersionPrint>().VersionText = &label;
}

/// The screen comes up before the player's choice of language has been read, and the game's words come with the main
/// scene: the motto follows that choice as soon as it is known.
void SpeakPlayersLanguage(Main& main, GameObject& logo) {
    GameObject* holder = logo.Find("Motto");
    Label* motto = holder ? holder->Get<Label>() : nullptr;
    // A logo without a motto label is accepted, and with localization off the motto stays as
    // built.
    if (!motto || !__Config::localizationEnabled) return;
    main.OnUserDataLoaded.Connect(motto, [motto] {
        const int language = LocalizationController::StartingLanguageIndex(LocalizationController::ShippedLanguages());
        // Index 0 keeps the motto as built and spares reading the table.
        if (language == 0) return;
        const LocalizationTable words(Assets::instance->ReadText("localization.csv"));
        // The motto's present text is the lookup key; without a translation it stays unchanged.
        if (const std::string* translation = words.Find(motto->Text(), language)) motto->SetText(*translation);
    });
}

}  // namespace

void BuildLoadingScene(GameObject& scene) {
    GameObject& screen = scene.AddChild("LoadingScreen");
    screen.Add<Canvas>();
    screen.AddChild("Backdrop").Stretch().Add<Backdrop>();
    // The officer at the head starts 240 units in from the left edge, while the rearmost rifleman,
    // at -880, starts 640 units outside it and marches in later.
    screen.AddChild("March").Place(Anchor::BOTTOM_LEFT, {240, 88}, {}).Add<March>();
    GameObject& logo = AddLogo(screen).MoveTo({0, 125});
    logo.scale = {1.25f, 1.25f};
    AddVersion(screen);
    ProgressPanelCtrl& panel = AddProgressPanel(screen);
    // Added once the panel and the logo exist, since its signals are connected to both. It hangs
    // on the scene itself, outside the canvas.
    Main& main = AddStartUp(scene);
    main.OnProgress.Connect(&panel, &ProgressPanelCtrl::SetProgress);
    SpeakPlayersLanguage(main, logo);
}

}  // namespace tarnholt
