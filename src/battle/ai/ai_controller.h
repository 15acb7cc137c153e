#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

class SceneItemBaseCtrl;

namespace Data {
struct SceneItemData;
}

/// Plays the enemy. It has a purse of its own, which a timer and the player's losses fill, and decides on three more
/// timers which unit to buy with courage, which item to use with rage, and when to leave a trench. The strength of a
/// group of units is the sum of their prices.
class AIController : public Component {
public:
    enum class State { ATTACK, DEFENCE, DANGER };

    static inline Handle<AIController> instance;

    /// The width of the band around the front that is weighed; half of it is the danger zone at the enemy's end.
    float optimalDecisionDistance = 10;
    /// A garrison of this strength is ordered forward.
    float optimalTrenchStrength = 45;
    float optimalStrengthDifferenceForUseRageItems = 10;
    /// Missions in which the AI earns only this share of its courage.
    std::map<int, float> missionDifficulty{{3, 0.4f}, {12, 0.4f}, {20, 0.4f}};

    int currentCouragePoints = 0;
    int currentRagePoints = 0;
    State currentState = State::ATTACK;

    /// While a lesson plays, only the lesson can start the AI.
    void OnMissionLoaded(bool includesInTutorial);
    void UnloadMission();
    void OnUnitKilled(SceneItemBaseCtrl* unit);

    void MakeDecisionForCourage();
    void MakeDecisionForRage();
    void MakeDecisionForTrenches();

private:
    using Item = Data::SceneItemData;

    /// How often in a row the same item has been bought again.
    struct Repetition {
        int previousUnit = -1;
        int counter = 0;

        void Record(int itemId);
        bool IsOverused(int itemId) const;
    };

    void OnCreate() override { instance = this; }
    void OnEnable() override;

    void _StartTimers();
    void _RefillMoney();

    void InitForDecision();
    float _WeighOpponent();
    State _ChooseState() const;
    bool _IsBreakthroughNear() const;
    float _GetTrenchStrength(int trenchIndex) const;

    bool IsEnableUnit(const Item& item) const;
    const Item* _GetBestItem(int costType, const std::function<int(const Item&)>& worth) const;
    const Item* _GetDearestItem(int costType, int budget) const;
    const Item* GetAvailableCourageItemByCost(int budget) const;
    const Item* GetAvailableRageItemByCost(int budget) const;
    void _ConsiderSaving(const Item& choice);

    void DropUnit(const Item* item);
    bool _Pay(const Item& item);
    float _GetDropX(int itemId) const;

    std::vector<const Item*> npcUnitList;
    /// When each unit was last bought with courage.
    std::map<int, double> droppedCourageUnits;
    Repetition _courageRepetition;
    Repetition _rageRepetition;
    /// Earned from the player's losses and not yet paid out.
    int rewardedCouragePoints = 0;
    /// The courage that the AI is saving up to.
    std::optional<int> waitCostCourage;

    /// The player's strength near the front, less the AI's.
    float neededStrength = 0;
    /// The player's units near the front, on average.
    float opponentCenter = 0;
    float opponentRange = 0;
    float opponentSpeed = 0;
    float ourFrontUnitPosition = 0;
    float opponentFrontUnitPosition = 0;
};

}  // namespace tarnholt
