#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/autoplay/autoplay.h"
#include "engine/base/geometry.h"

namespace tarnholt {

class Driver;
class ItemButtonCtrl;
class SceneItemBaseCtrl;

/// Whether the named control is in view, and a tap would reach it.
bool IsTappable(const std::string& name);

/// A tap, or a drag when `to` is set, and what the player notes once it has made it.
struct Gesture {
    Vec2 from;
    std::optional<Vec2> to;
    std::function<void()> made;
    /// A swipe of the field, to look elsewhere.
    bool isPan = false;
};

/// A player who reads the screen and answers it with one gesture at a time, as a person would: a tap or a drag on
/// a visible control, through hit testing. It looks at the game's state only to decide, never to change it, and it
/// moves the wall clock only to wait for fuel or the next day's reward.
class TestPlayer {
public:
    TestPlayer(Driver& driver, PlayStyle style) : _driver(driver), _style(style) {}

    /// One look at the screen, and what that calls for; some time passes in any case.
    void Act();
    /// The campaign mission that the player means to play next.
    static int NextMission();
    /// Battles started.
    int Battles() const { return _battles; }

private:
    // Anywhere
    void _Respond(bool inBattle);
    bool _Dismiss();
    bool _FollowLesson();
    bool _TapIfShown(const std::string& name);

    // In the menus
    void _Manage();
    bool _ClaimDailyReward();
    bool _Recruit();
    bool _CompleteDeck();
    bool _Upgrade();
    bool _UpgradeBooster();
    bool _IsSavingForHire(int upgradePrice) const;
    bool _FightBoss();
    void _PlayMission();
    bool _WaitForFuel();
    bool _ChooseMission(int mission);

    // In battle: what the player sees calls for a gesture, which it makes at once, or a little later at a person's
    // pace.
    void _Fight();
    void _FightAtOnce();
    void _FightSteadily();
    bool _Make(const std::optional<Gesture>& gesture);
    std::optional<Gesture> _Look() const;
    std::optional<Gesture> _PanTo(Vec3 world) const;
    std::optional<Gesture> _CollectBonus() const;
    std::optional<Gesture> _UseBoosters();
    std::optional<Gesture> _CallBooster(int booster);
    std::optional<Gesture> _PutOnMasks() const;
    std::optional<Gesture> _Deploy();
    std::optional<Gesture> _ThrowSupport() const;
    const SceneItemBaseCtrl* _SupportTarget() const;
    /// The charge of the first trench that is ready: a booster, an item thrown ahead of it, and the order itself.
    std::vector<Gesture> _OrderForward();
    bool _CanPay(const ItemButtonCtrl& button) const;
    bool _IsLesson() const;
    bool _JudgesWell() const { return _style == PlayStyle::GOOD || _style == PlayStyle::STEADY; }

    Driver& _driver;
    PlayStyle _style;
    int _battles = 0;
    bool _wasInBattle = false;
    /// The units in the order in which the player deploys them, and where it is in that order.
    int _nextInMix = 0;
    double _waitingForUnitSince = 0;
    double _battleSeconds = 0;
    /// The steady player's gesture on its way, and when it is made; when it looks again.
    std::optional<Gesture> _coming;
    double _comingAt = 0;
    double _nextLookAt = 0;
    bool _lastWasPan = false;
    /// When the first man came to sit in each trench, for the order to go forward.
    double _trenchFilledSince[8] = {};
    /// Each booster is called up once a battle.
    std::set<int> _boostersTried;
    bool _menusDone = false;
    /// After a defeat the player makes its troops stronger with what it has, rather than save for a new kind.
    bool _wasBeaten = false;
    int _daysPlayed = 0;
    /// Units that were offered a place in the deck.
    std::set<int> _deckRefused;
    /// Boss fights begun, by boss; a boss that has beaten the player this often is left alone.
    std::map<int, int> _bossFights;
};

}  // namespace tarnholt
