#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tarnholt {

/// What one kind of the player's troops did in a battle: whether it moved or landed, and whether it hurt the enemy.
struct TroopDeeds {
    int deployed = 0;
    bool moved = false;
    /// Direct hits that its men dealt.
    int hits = 0;
    /// Health that the enemies within its men's reach lost, whoever hit them.
    int damage = 0;
};

/// One battle as the report has it.
struct BattleRow {
    /// The mission's number, or the boss's id.
    int mission = 0;
    int attempt = 0;
    bool won = false;
    double seconds = 0;
    int rank = 0;
    int coinsWon = 0;
    int coinsHeld = 0;
    int level = 0;
    /// Whether the mission's time ran out, and the share of the battle in which the player's courage was at its cap.
    bool timedOut = false;
    double atCap = 0;
    std::map<int, TroopDeeds> troops;
};

/// Watches every frame of the battles and keeps a row for each. It only reads what the game shows.
class BattleRecord {
public:
    /// After every frame.
    void Observe();
    const std::vector<BattleRow>& Rows() const { return _rows; }
    bool IsFighting() const { return _fighting; }
    /// Attempts so far at the battle that is fought, or that was fought last.
    int Attempts(int mission) const;

    void WriteCsv(std::ostream& out) const;
    /// The troops that were deployed but were never seen to move or land, or, if they have a damage, to hurt the
    /// enemy.
    std::vector<std::string> IdleTroops() const;

private:
    /// A man or item of the player's, by its instance id.
    struct Seen {
        int itemId = 0;
        float startX = 0;
        int hits = 0;
    };

    void _Begin();
    void _Follow();
    void _End();

    std::vector<BattleRow> _rows;
    std::map<int, int> _attempts;
    bool _fighting = false;
    int64_t _frames = 0;
    int64_t _framesAtCap = 0;
    /// Whether the player's men had their masks on at the frame before.
    bool _masksOn = false;
    std::map<std::string, Seen> _seen;
    struct Near {
        int itemId = 0;
        /// Their health by instance id.
        std::map<std::string, int> enemies;
    };
    /// For each live unit of the player's, the enemies within its reach at the frame before.
    std::map<std::string, Near> _near;
};

}  // namespace tarnholt
