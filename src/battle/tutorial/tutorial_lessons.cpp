/*
 * Scripts four lessons as chains of steps. Timed steps are coroutines started through _Run; others
 * are methods called when an _Explain window closes or an awaited signal fires. A step that calls
 * _StopTutorialSequences drops the previous arrow and listeners, so whatever it sets up itself
 * must come after that call. _soldier carries the enemy from _SpawnSoldiers to the step that waits
 * for his death.
 */
#include "battle/ai/ai_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/tutorial/tutorial_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"

namespace tarnholt {

using Data::BoosterPackItemIDs::REINFORCEMENT;
using Data::SceneItemIDs::GRANADE;
using Data::SceneItemIDs::SOLDIER;
namespace Lesson = Data::TutorialIDs;

namespace {

/// Time to take in the field before the first window, and to see what an order has done before the next.
constexpr float OPENING_DELAY = 1.5f;
constexpr float BOOSTER_DELAY = 3;
constexpr float AFTER_KILL_DELAY = 1;
constexpr float AFTER_GRENADE_DELAY = 2;

/// The side from which the arrow points, as its angle.
constexpr float FROM_ABOVE = 0;
constexpr float FROM_LEFT = 90;
constexpr float FROM_BELOW = 180;
constexpr int FIRST_TRENCH = 0;

SceneController& Battle() { return *SceneController::instance; }

// An unknown item gets a default CostData instead of a null access.
Data::CostData PriceOf(int itemId) {
    const Data::SceneItemData* item = Items::instance->GetSceneItemById(itemId);
    return item ? item->cost : Data::CostData{};
}

/// Null when the bar lacks the item or the player cannot pay for it.
GameObject* FindUsableButton(int itemId) {
    const Data::CostData price = PriceOf(itemId);
    return Battle().IsCostAvailable(price.costType, price.cost) ? Battle().Hud().FindItemButton(itemId) : nullptr;
}

void ShowOnlyTheScope() {
    Battle().Hud().ShowAll(false);
    Battle().Hud().ShowTutorialScope(true);
}

void ShowBar() {
    LessonControls& hud = Battle().Hud();
    hud.ShowCoinResourcePanel(true);
    hud.ShowBottomContainer(true);
    hud.ShowTutorialScope(false);
}

}  // namespace

// _soldier ends up as the last enemy dropped, so it stands for the whole group only when count is
// 1, as in the intro.
void TutorialController::_SpawnSoldiers(int count, Health health) {
    for (int i = 0; i < count; ++i) {
        _soldier = Battle().DropEnemy(SOLDIER);
        if (_soldier && health == Health::HALF) _soldier->healthPoints /= 2;
    }
}

// The first lesson: hire a soldier, order him out of his trench, and learn about courage.

Sequence TutorialController::_PlayTutorialSoldiersStep1() {
    _SpawnSoldiers(1, Health::HALF);
    ShowOnlyTheScope();
    co_await Seconds(OPENING_DELAY);

    Battle().StopRefillMoney();
    // Courage is set to exactly one soldier's price, with the refill stopped, so that
    // FindUsableButton finds him affordable once the window closes. The buttons are refreshed
    // after the change so that they can take it into account.
    Battle().SetCurrentCouragePoints(PriceOf(SOLDIER).cost);
    Battle().Hud().RefreshItemButtons();
    _Explain("Hello Commander", "You will command our troops to assault against enemy trenches!", "",
             &TutorialController::_PointAtSoldierButton);
}

void TutorialController::_PointAtSoldierButton() {
    GameObject* button = FindUsableButton(SOLDIER);
    // Without a button the awaited order could not be given, and the lesson would wait for ever.
    if (!button) return _GiveUp(Lesson::INTRO);
    ShowBar();
    Battle().Hud().LoadForTutorialSoldiersStep1();
    _PointAt(*button, FROM_ABOVE);
    _ListenFor(Battle().OnUnitDroppedEvent, SOLDIER, &TutorialController::OnClickSoldierButtonListener);
}

void TutorialController::OnClickSoldierButtonListener() {
    // Hides the arrow and stops listening for dropped soldiers; otherwise a second soldier would
    // run this step again and reset his courage to 0.
    _StopTutorialSequences();
    // Any soldier will do: the first one may fall on the way, or in the trench and take its button with him.
    _ListenFor(Battle().stage->OnUserUnitReachedTrenchEvent, FIRST_TRENCH,
               &TutorialController::OnFirstUnitReachedTrench);
    // Connected together with the arrival listener, so opening the trench moves the lesson on even
    // if the arrow has not been shown yet.
    _ListenFor(Battle().OnTrenchOpenedEvent, FIRST_TRENCH, &TutorialController::OnClickTrenchActionButtonListener);
    Battle().Hud().ShowMoneyResourcePanel(true);
    // Courage starts again from 0 and the refill resumes, which is the accumulation that the later
    // window explains.
    Battle().SetCurrentCouragePoints(0);
    Battle().StartRefillMoney();
}

// The listeners are kept on purpose here: the one for the opened trench is still needed. A later
// arrival at the first trench therefore just points the arrow again.
void TutorialController::OnFirstUnitReachedTrench() {
    GameObject* button = Battle().Hud().FindTrenchActionButton(FIRST_TRENCH);
    if (!button) return _GiveUp(Lesson::INTRO);
    _PointAt(*button, FROM_LEFT);
}

void TutorialController::OnClickTrenchActionButtonListener() {
    _StopTutorialSequences();
    // The enemy may have fallen before the trench was opened. His killed event would then not come
    // again, so the lesson goes straight on.
    if (!_soldier || _soldier->isDestroyed) return OnSoldierKilledEvent();
    _soldier->OnItemKilledEvent.Connect(&_listener, [this] { OnSoldierKilledEvent(); });
}

// _Run drops the listener on the soldier and the delay starts afresh, so the window opens one
// second after the kill.
void TutorialController::OnSoldierKilledEvent() { _Run(_OnSoldierKilledEvent()); }

Sequence TutorialController::_OnSoldierKilledEvent() {
    co_await Seconds(AFTER_KILL_DELAY);
    _Explain("Courage Points", "Courage accumulates automatically. \nSpend it to hire units.", "courage_resource_thumb",
             &TutorialController::_FinishIntro);
}

void TutorialController::_FinishIntro() {
    _SpawnSoldiers(2, Health::HALF);
    // Marked only at the very end, so a player who leaves the battle earlier and has not won it
    // can get the lesson again.
    LocalStore::instance->MarkTutorialAsPlayed(Lesson::INTRO);
}

// The second: throw a grenade, and learn about rage.

Sequence TutorialController::_PlayTutorialDragNDropStep1() {
    _SpawnSoldiers(2, Health::HALF);
    // A grenade's reach counts from the front man: without one it would fall short of the enemy's trench.
    Battle().DropUnitHard(SOLDIER);
    ShowOnlyTheScope();
    co_await Seconds(OPENING_DELAY);

    // Twice the price is more than the affordability check in FindUsableButton asks for, provided
    // it is set before the window closes.
    Battle().SetCurrentRagePoints(2 * PriceOf(GRANADE).cost);
    Battle().Hud().RefreshItemButtons();
    _Explain("Drag 'n' Drop", "Try to destroy enemy with granade!", "drag_n_drop_thumb",
             &TutorialController::_PointAtGranadeButton);
}

void TutorialController::_PointAtGranadeButton() {
    GameObject* button = FindUsableButton(GRANADE);
    // Giving up also restores the HUD that ShowOnlyTheScope has hidden.
    if (!button) return _GiveUp(Lesson::DRAG_AND_DROP);
    ShowBar();
    Battle().Hud().ShowMoneyResourcePanel(true);
    _PointAt(*button, FROM_ABOVE);
    _ListenFor(Battle().OnDragItemReadyEvent, GRANADE, &TutorialController::OnClickGranadeButtonListener);
}

void TutorialController::OnClickGranadeButtonListener() {
    _StopTutorialSequences();
    Battle().Hud().ShowRagePointsResourcePanel(true);
    // Must follow _StopTutorialSequences, which clears this flag.
    dragGranadeStepIsPlaying = true;
}

// Called from outside the class once the grenade has been dropped. _Run clears
// dragGranadeStepIsPlaying, and the window follows two seconds later.
void TutorialController::OnAfterDragAndDrop() { _Run(_OnAfterDragAndDrop()); }

Sequence TutorialController::_OnAfterDragAndDrop() {
    co_await Seconds(AFTER_GRENADE_DELAY);
    _Explain("Rage Points", "Destroy enemies and gain rage!", "rage_points_resource_thumb",
             &TutorialController::_FinishDragNDrop);
}

void TutorialController::_FinishDragNDrop() {
    LocalStore::instance->MarkTutorialAsPlayed(Lesson::DRAG_AND_DROP);
    // Unlike the earlier soldiers of this lesson, these three come at full health.
    _SpawnSoldiers(3, Health::FULL);
}

// The third: swipe along the field.

Sequence TutorialController::_PlayTutorialSwipeStep1() {
    co_await Seconds(OPENING_DELAY);
    _Explain("Swipe", "Swipe the screen to view the whole battlefield!", "swipe_thumb",
             &TutorialController::_FinishSwipe);
}

// Closing the window is enough: the battle starts without waiting for an actual swipe.
void TutorialController::_FinishSwipe() { _StartOrdinaryBattle(Lesson::SWIPE); }

// The fourth: call for reinforcements.

Sequence TutorialController::_PlayTutorialBoosterStep1() {
    co_await Seconds(BOOSTER_DELAY);
    GameObject* button = Battle().Hud().FindBoosterButton(REINFORCEMENT);
    // With no button, no booster in stock or one already in use, the request awaited below could
    // not be expected, so the lesson counts as played and the battle begins.
    if (!button || LocalStore::instance->GetBoosterCount(REINFORCEMENT) <= 0 ||
        Battle().IsUsingBoosterPack(REINFORCEMENT)) {
        _StartOrdinaryBattle(Lesson::BOOSTER);
        co_return;
    }
    _PointAt(*button, FROM_BELOW);
    _ListenFor(Battle().OnBoosterRequestedEvent, REINFORCEMENT, &TutorialController::OnClickBoosterButtonListener);
    // The AI is told of the mission during the lesson, with true where _StartOrdinaryBattle passes
    // false.
    AIController::instance->OnMissionLoaded(true);
}

void TutorialController::OnClickBoosterButtonListener() {
    LocalStore::instance->MarkTutorialAsPlayed(Lesson::BOOSTER);
    // Only the lesson is ended here. _StartOrdinaryBattle is not used, as it would tell the AI of
    // the mission a second time.
    StopTutorial();
}

}  // namespace tarnholt
