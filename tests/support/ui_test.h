#pragma once

#include <string>
#include <string_view>

#include "support/battle_test.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {

/// A BattleTest with the services and the windows, on the shipped definitions. It begins at the main menu.
///
/// A name is an object's own, or a `/` path of names, each somewhere below the one before.
class UiTest : public BattleTest {
protected:
    UiTest() { useShippedDefinitions = true; }

    void SetUp() override;
    void OnSceneBuilt() override;

    static UIController& Ui() { return *UIController::instance; }
    static WindowController& Windows() { return *WindowController::instance; }
    static bool IsOpen(std::string_view windowName) { return Windows().FindOpenWindow(windowName); }

    /// The topmost active object of that name, or null.
    static GameObject* Shown(std::string_view name);
    /// Empty when no label of that name shows.
    static std::string TextOf(std::string_view name);

    /// Lets the windows finish their show and hide animations.
    void Settle() { Wait(0.3); }
    /// Taps the middle of a control through hit testing, and settles. Fails the test when it does not show.
    void Click(std::string_view name);
    /// Sets the wins in the first location, and refreshes the main menu.
    void SetWins(int wins);
};

}  // namespace tarnholt
