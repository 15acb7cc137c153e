#pragma once

namespace tarnholt {

class GameObject;

/// What the lessons do with the HUD: hide and show its parts, and find the controls that the arrow points at. A lesson
/// learns of a tap from the order that it gives the battle, so the controls need no listeners.
class LessonControls {
public:
    virtual ~LessonControls() = default;

    /// The three resource panels, the pause button and the bar.
    virtual void ShowAll(bool /*show*/) {}
    virtual void ShowBottomContainer(bool /*show*/) {}
    virtual void ShowTutorialScope(bool /*show*/) {}
    virtual void ShowMoneyResourcePanel(bool /*show*/) {}
    virtual void ShowRagePointsResourcePanel(bool /*show*/) {}
    virtual void ShowCoinResourcePanel(bool /*show*/) {}
    /// Leaves only the soldier's button in the bar.
    virtual void LoadForTutorialSoldiersStep1() {}

    /// Null when the HUD has no such control; the lesson that needs it then ends.
    virtual GameObject* FindItemButton(int /*itemId*/) { return nullptr; }
    virtual GameObject* FindTrenchActionButton(int /*trenchIndex*/) { return nullptr; }
    virtual GameObject* FindBoosterButton(int /*boosterId*/) { return nullptr; }
};

}  // namespace tarnholt
