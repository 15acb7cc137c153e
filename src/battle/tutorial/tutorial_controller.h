#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

class SceneItemBaseCtrl;

namespace Data {
struct TutorialItemData;
}

/// Runs the lessons of the first campaign battles, and relays the lesson on upgrades between the menus. A lesson sets
/// the scene, explains, points at a control and waits for the order that the control gives. A lesson that cannot go on
/// ends, and leaves the player an ordinary battle.
class TutorialController : public Component {
public:
    static inline Handle<TutorialController> instance;

    /// While set, the enemy keeps still, items reach further, and there is no pause window and no message log.
    bool isTutorialPlaying = false;
    bool dragGranadeStepIsPlaying = false;

    void OnMissionLoaded();
    void OnMissionUnloaded();
    /// Whether a lesson began.
    bool CheckTutorialNeededAndPlay(int mission);
    bool IsTutorialPlayed(int itemId) const;
    void PlayTutorial(const Data::TutorialItemData& tutorial);
    void StopTutorial();
    /// The grenade of the lesson has been dropped.
    void OnAfterDragAndDrop();

    void _PlayTutorialUpgrades();
    void PlayTutorialUpgradesStep2();

private:
    using Step = void (TutorialController::*)();
    enum class Health { HALF, FULL };

    /// The subscriber of everything that a lesson waits for, so that it can stop waiting for all of it at once.
    struct Listener : Tracked {
        void ForgetAll() { RenewIdentity(); }
    };

    void OnCreate() override { instance = this; }
    void OnEnable() override;

    void _Run(Sequence sequence);
    void _StopTutorialSequences();
    void _Explain(const std::string& caption, const std::string& description, const std::string& imageName, Step next);
    void _PointAt(GameObject& control, float angle);
    void _ListenFor(Signal<int>& signal, int expected, Step next);
    void _RestoreHud();
    void _StartOrdinaryBattle(int tutorialId);
    void _GiveUp(int tutorialId);
    void _SpawnSoldiers(int count, Health health);

    Sequence _PlayTutorialSoldiersStep1();
    void _PointAtSoldierButton();
    void OnClickSoldierButtonListener();
    void OnFirstUnitReachedTrench();
    void OnClickTrenchActionButtonListener();
    void OnSoldierKilledEvent();
    Sequence _OnSoldierKilledEvent();
    void _FinishIntro();

    Sequence _PlayTutorialDragNDropStep1();
    void _PointAtGranadeButton();
    void OnClickGranadeButtonListener();
    Sequence _OnAfterDragAndDrop();
    void _FinishDragNDrop();

    Sequence _PlayTutorialSwipeStep1();
    void _FinishSwipe();

    Sequence _PlayTutorialBoosterStep1();
    void OnClickBoosterButtonListener();

    Sequence _PlayTutorialUpgradesStep2();

    Routine _tutorialSequence;
    Listener _listener;
    bool _isPointing = false;
    Handle<SceneItemBaseCtrl> _soldier;
};

}  // namespace tarnholt
