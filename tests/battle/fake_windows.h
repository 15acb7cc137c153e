/*
 * Replaces the game's windows and HUD in battle tests with one object that writes down each
 * request as a short text. Controls exist just as names in a set, so a test can take one away and
 * see how the battle copes. WindowedBattleTest attaches the same object as screens and as HUD
 * whenever a scene is built, also after a restart.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "support/battle_test.h"

namespace tarnholt {

/// Stands in for the windows and the HUD, and notes what the battle asks of them.
struct FakeWindows : Tracked, BattleScreens, BattleHud {
    /// One line for each window opened or notice shown.
    std::vector<std::string> shown;
    /// The tables of the last collect window.
    RewardLedger::Tables collecting;
    bool isSpendingWindowOpen = false;

    // Empty until a lesson window opens. A test that calls it should empty it first, or it cannot
    // tell the next lesson from this one.
    std::function<void()> closeLesson;
    /// The name of the control that the arrow points at.
    std::string arrow;
    std::set<std::string> controls{"item 56", "item 195", "booster 658"};
    bool isPauseButtonShown = true;

    // Leaves the list empty, so the next check sees just what was shown since.
    std::vector<std::string> TakeShown() { return std::exchange(shown, {}); }

    void ShowMainMenuWindow() override { shown.push_back("main menu"); }
    void ShowResultWindow(bool victory) override { shown.push_back(victory ? "victory" : "defeat"); }
    void ShowNewRankWindow(int level) override { shown.push_back(fmt::format("rank {}", level)); }
    void ShowCrateOpenWindow(int id, int count) override { shown.push_back(fmt::format("{} of crate {}", count, id)); }
    void ShowMessageWindow(const std::string& message, float) override { shown.push_back(message); }
    void ShowMessageLog(const std::string& message, Color, bool) override { shown.push_back(message); }
    void OnTimeout() override { shown.push_back("time-out"); }
    void ShowCollectRewardsWindow(const RewardTable& rewards, const RewardTable& gifts) override {
        shown.push_back("collect");
        collecting = {rewards, gifts};
    }

    bool IsSpendingWindowOpen() const override { return isSpendingWindowOpen; }
    void ShowShopWindow(int focus, const std::string&) override { shown.push_back(fmt::format("shop {}", focus)); }
    void ShowInternalPurchaseWindow(const std::vector<int>& sets) override {
        // Notes the first set alone, so the list must not be empty.
        shown.push_back(fmt::format("popup {}", sets.front()));
    }

    void ShowTutorialWindow(const std::string& caption, const std::string&, const std::string&,
                            std::function<void()> onClose) override {
        shown.push_back(caption);
        SceneController::instance->Pause(true);
        // Keeps its own copy of onClose, since the parameter is gone by the time a test closes the
        // lesson. The scene runs again before onClose is called.
        closeLesson = [onClose] {
            SceneController::instance->Pause(false);
            onClose();
        };
    }
    void ShowTutorialArrow(GameObject& target, float) override { arrow = target.name; }
    void HideTutorialArrow() override { arrow.clear(); }
    void ShowAll(bool show) override { isPauseButtonShown = show; }

    void ShowTrenchActionButton(int trench) override { controls.insert(fmt::format("trench {}", trench)); }
    void HideTrenchActionButton(int trench) override { controls.erase(fmt::format("trench {}", trench)); }
    GameObject* FindItemButton(int id) override { return _Find(fmt::format("item {}", id)); }
    GameObject* FindTrenchActionButton(int trench) override { return _Find(fmt::format("trench {}", trench)); }
    GameObject* FindBoosterButton(int id) override { return _Find(fmt::format("booster {}", id)); }

private:
    GameObject* _Find(const std::string& name) {
        // All names share this one object, so a pointer from an earlier search shows the new name
        // after the next search, even one that finds nothing.
        _control.name = name;
        return controls.contains(name) ? &_control : nullptr;
    }

    GameObject _control{""};
};

/// A BattleTest with FakeWindows attached.
class WindowedBattleTest : public BattleTest {
protected:
    void OnSceneBuilt() override {
        // Cleared before attaching, so that windows opened from then on are kept. The other fields
        // keep their values over a restart.
        windows.shown.clear();
        Battle().AttachScreens(&windows);
        Battle().AttachHud(&windows);
    }

    FakeWindows windows;
};

}  // namespace tarnholt
