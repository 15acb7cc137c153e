#pragma once

#include "core/definitions/custom_dictionary.h"

namespace tarnholt {

/// What the player has won or paid for and not yet received. It is saved at every change, in the same frame as the
/// deed that earned it or the credit that settles it, so closing the game neither loses a reward nor pays it twice.
///
/// An entry is first earned, then handed out to a window, and last taken to be credited. Whatever is left in either
/// stage when the game closes is earned again at the next start.
class RewardLedger {
public:
    struct Tables {
        RewardTable rewards;
        /// Of these only crates are ever paid out.
        RewardTable gifts;

        bool IsEmpty() const { return rewards.empty() && gifts.empty(); }
    };

    void Load();

    const Tables& Earned() const { return _earned; }
    void Earn(const Tables& tables);

    /// Everything earned so far goes to a window.
    Tables HandOutEarned();
    /// For what goes to its window directly: a bought crate, or a crate's contents.
    void HandOut(const Tables& tables);

    /// Strikes rewards off, and answers as much of them as had been handed out and not yet taken.
    RewardTable TakeRewards(const RewardTable& rewards);
    /// Strikes one crate off; false when none of that kind is owed.
    bool TakeCrate(int crateId);

private:
    void _Save() const;

    Tables _earned;
    Tables _handedOut;
};

}  // namespace tarnholt
