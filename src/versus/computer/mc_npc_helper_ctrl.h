#pragma once

#include <span>
#include <string_view>

#include "core/store/user_data.h"
#include "engine/time/sequence.h"

namespace tarnholt {

class MultiplayerController;

/// The computer opponent, which poses as a remote player. It takes a nickname, starts the battle after a short wait,
/// and spends a purse of its own on random choices, beside the mission's own enemy.
class MC_NPCHelperCtrl : public Tracked {
public:
    static constexpr const char* userId = "2";
    static const std::span<const std::string_view> randomNames;
    /// The choice that orders a trench forward; every other choice is an item id.
    static constexpr int ADVANCE_TRENCH = 1001;

    explicit MC_NPCHelperCtrl(MultiplayerController& match);
    ~MC_NPCHelperCtrl() override;

    Data::UserData opponent;
    /// The player has used gas; from then on the opponent wears masks whenever it can.
    bool isMaskNeeded = false;

    void CreateQuickGame();
    bool IsWaitingToStart() const { return _creationSequence.IsRunning(); }
    /// Does nothing while a battle is loaded. Without a difficulty, from 0 to 9, one is drawn.
    void StartGame();
    void StartGame(int difficultyLevel);
    void DestroyQuickGame();

    /// Acts on one choice, if the difficulty, the limits and the purse allow it.
    void Decide(int choice);
    int moneyResource() const { return _moneyResource; }

private:
    struct StrikeRule;

    Sequence _Play();
    void _CollectIncome();
    void _AdvanceTrench();
    bool _Claim(int itemId);
    bool _ClaimStrike(const StrikeRule& rule, bool& isUsed);
    void _PutMasksOn(float duration);
    void _SetMasks(bool on);

    MultiplayerController& _match;
    int _difficultyLevel = 1;
    int _moneyResource = 0;
    double _startTime = 0;
    double _lastMoneyResourceUpdateTime = 0;
    int _lastOpenedTrenchIndex = 0;
    bool _isMaskActivated = false;
    bool _isAircraftUsed = false;
    bool _isGasUsed = false;
    Routine _creationSequence;
    Routine _decisionSequence;
    Routine _maskSequence;
};

}  // namespace tarnholt
