#pragma once

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"

/// Panels, texts and buttons in the game's look, for the few screens that the services draw themselves. The windows'
/// widgets lie in a higher layer, and bring sound and analytics that these screens must not have.
namespace tarnholt::PlainWidgets {

constexpr Color CREAM = Color::Hex(0xfff4d8);
constexpr Color INK = Color::Hex(0x2a1a14);
constexpr Vec2 BUTTON_SIZE{140, 44};

/// A nine-slice.
GameObject& AddPanel(GameObject& parent, std::string name, std::string_view face);
/// Cream with an ink outline, for dark ground.
Label& AddLettering(GameObject& parent, std::string name, std::string text, float size, Typeface face = Typeface::BODY);
/// Plain ink that wraps, for paper and brass.
Label& AddInk(GameObject& parent, std::string name, std::string text, float size);
/// The click calls `onClick` for as long as the button's object lives.
GameObject& AddButton(GameObject& parent, std::string name, std::string text, std::function<void()> onClick,
                      std::string_view face = "ui/button_steel");

}  // namespace tarnholt::PlainWidgets
