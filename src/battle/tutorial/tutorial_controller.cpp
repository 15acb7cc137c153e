/*
 * Chooses the lesson for a mission and supplies the tools its steps are built from. One step is
 * active at a time: _Run ends the present one and starts the next sequence, while _Explain and
 * _ListenFor chain to a further step when a window closes or a signal brings the expected value.
 * Both depend on the identity of _listener, so renewing it in _StopTutorialSequences cancels
 * whatever was still awaited.
 */
#include "battle/tutorial/tutorial_controller.h"

#include "battle/ai/ai_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"

namespace tarnholt {

namespace {

/// Time for the troops window to open.
constexpr float TROOPS_WINDOW_DELAY = 0.1f;

}  // namespace

void TutorialController::OnEnable() {
    // This ends the step but leaves isTutorialPlaying set, so OnMissionUnloaded still knows that
    // it has a HUD to restore.
    SceneController::instance->OnWarEndedEvent.Connect(this, &TutorialController::_StopTutorialSequences);
}

void TutorialController::OnMissionLoaded() { CheckTutorialNeededAndPlay(SceneController::instance->currentMission); }

bool TutorialController::CheckTutorialNeededAndPlay(int mission) {
    // A mission that has been won before gets no lesson: with 3 wins, missions up to 3 are passed
    // over.
    if (LocalStore::instance->GetWins(Data::LocationType::LOCATION_1) >= mission) return false;
    const Data::TutorialItemData* tutorial = Items::instance->GetTutorialItem(mission);
    if (!tutorial || IsTutorialPlayed(tutorial->itemId)) return false;
    PlayTutorial(*tutorial);
    return true;
}

bool TutorialController::IsTutorialPlayed(int itemId) const {
    // Development builds count each lesson as played, so CheckTutorialNeededAndPlay starts none
    // there.
    return __Config::IsDevelopment() || LocalStore::instance->IsTutorialPlayed(itemId);
}

void TutorialController::PlayTutorial(const Data::TutorialItemData& tutorial) {
    isTutorialPlaying = true;
    if (tutorial.eventName == "TUTORIAL_INTRO") _Run(_PlayTutorialSoldiersStep1());
    if (tutorial.eventName == "TUTORIAL_DRAG_N_DROP") _Run(_PlayTutorialDragNDropStep1());
    if (tutorial.eventName == "TUTORIAL_SWIPE") _Run(_PlayTutorialSwipeStep1());
    if (tutorial.eventName == "TUTORIAL_BOOSTER") _Run(_PlayTutorialBoosterStep1());
}

void TutorialController::StopTutorial() {
    isTutorialPlaying = false;
    _StopTutorialSequences();
}

void TutorialController::OnMissionUnloaded() {
    // The flag has to be read before StopTutorial clears it.
    if (isTutorialPlaying) _RestoreHud();
    StopTutorial();
    SceneController::instance->Screens().CloseTutorialMessageWindow();
}

void TutorialController::_Run(Sequence sequence) {
    // Stopping comes first, because the new sequence may connect listeners or show an arrow that
    // this call would otherwise wipe out.
    _StopTutorialSequences();
    _tutorialSequence = StartSequence(std::move(sequence));
}

/// Ends the present step: its wait, its listeners and its arrow.
void TutorialController::_StopTutorialSequences() {
    _tutorialSequence.Stop();
    _listener.ForgetAll();
    dragGranadeStepIsPlaying = false;
    if (std::exchange(_isPointing, false)) SceneController::instance->Screens().HideTutorialArrow();
}

void TutorialController::_Explain(const std::string& caption, const std::string& description,
                                  const std::string& imageName, Step next) {
    // The identity is taken when the window opens. If the step is stopped meanwhile, closing the
    // window does nothing. Forgetting must precede the next step, whose own listeners would be
    // dropped otherwise.
    const auto onClose = [this, next, listener = _listener.GetIdentity()] {
        if (!listener.IsAlive()) return;
        _listener.ForgetAll();
        (this->*next)();
    };
    SceneController::instance->Screens().ShowTutorialWindow(caption, description, imageName, onClose);
}

void TutorialController::_PointAt(GameObject& control, float angle) {
    _isPointing = true;
    SceneController::instance->Screens().ShowTutorialArrow(control, angle);
}

void TutorialController::_ListenFor(Signal<int>& signal, int expected, Step next) {
    // A match does not disconnect the listener. It keeps firing until _StopTutorialSequences runs,
    // so a step that must happen once has to call that itself.
    signal.Connect(&_listener, [this, expected, next](int value) {
        if (value == expected) (this->*next)();
    });
}

void TutorialController::_RestoreHud() {
    LessonControls& hud = SceneController::instance->Hud();
    hud.ShowTutorialScope(false);
    hud.ShowAll(true);
}

/// Ends a lesson and lets the enemy in.
void TutorialController::_StartOrdinaryBattle(int tutorialId) {
    LocalStore::instance->MarkTutorialAsPlayed(tutorialId);
    // The lesson ends before the AI is told of the mission, since the enemy keeps still while
    // isTutorialPlaying is set.
    StopTutorial();
    SceneController::instance->stage->InitUnits();
    AIController::instance->OnMissionLoaded(false);
}

void TutorialController::_GiveUp(int tutorialId) {
    _RestoreHud();
    // The intro lesson stops the refill before its first window, so a lesson given up there has to
    // start it again.
    SceneController::instance->StartRefillMoney();
    _StartOrdinaryBattle(tutorialId);
}

void TutorialController::_PlayTutorialUpgrades() {
    if (IsTutorialPlayed(Data::TutorialIDs::UPGRADES)) return;
    SceneController::instance->Screens().PlayMainMenuUpgradesTutorial();
}

void TutorialController::PlayTutorialUpgradesStep2() { _Run(_PlayTutorialUpgradesStep2()); }

Sequence TutorialController::_PlayTutorialUpgradesStep2() {
    co_await Seconds(TROOPS_WINDOW_DELAY);
    SceneController::instance->Screens().PlayTroopsUpgradesTutorial();
}

}  // namespace tarnholt
