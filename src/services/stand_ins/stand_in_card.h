#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tarnholt {

/// The screen of a stand-in, plainly labelled as one, on a canvas over the whole game. As under a real service's
/// screen, the game stands still and gets neither pointers nor keys.
class StandInCard : public Component {
public:
    static constexpr int SORTING_ORDER = 20000;

    static StandInCard& Open(GameObject& parent, std::string name, std::string_view title, Vec2 size);

    /// The room between the title and the buttons.
    GameObject& Body() const { return *_body; }
    /// Fills the body with a sheet of paper that bears the text.
    void SetText(std::string_view text);
    /// Buttons line up from the right. Each closes the card and then calls; the back key presses the first.
    void AddButton(std::string name, std::string_view text, std::function<void()> call, bool isMain = false);
    /// A short text to the left of the buttons.
    void SetFootnote(std::string_view text);
    void Close();

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void _HoldGame();

    GameObject* _panel = nullptr;
    GameObject* _body = nullptr;
    int _buttonCount = 0;
    std::function<void()> _onBack;
    /// The time scale to give back; 0 when the game was standing still already.
    float _heldScale = 0;
};

}  // namespace tarnholt
