/*
 * Builds each widget as a child of the given parent and returns it, so that the caller can still
 * place or resize it. A button is made from the other two: an outer object that takes the clicks,
 * a panel as its face and a lettering on that face.
 */
#include "services/plain_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tarnholt::PlainWidgets {
namespace {

constexpr float OUTLINE = 0.1f;
constexpr float BUTTON_TEXT_SIZE = 18;
constexpr float PRESS_DEPTH = 2;

}  // namespace

GameObject& AddPanel(GameObject& parent, std::string name, std::string_view face) {
    GameObject& panel = parent.AddChild(std::move(name));
    panel.Add<Image>(face, Image::Mode::SLICED);
    return panel;
}

Label& AddLettering(GameObject& parent, std::string name, std::string text, float size, Typeface face) {
    const TextStyle style{.face = face, .size = size, .outline = OUTLINE};
    // Fills the parent at first; a caller that wants a fixed spot places the label's object
    // afterwards.
    return parent.AddChild(std::move(name)).Stretch().Add<Label>(std::move(text), style, CREAM);
}

Label& AddInk(GameObject& parent, std::string name, std::string text, float size) {
    const TextStyle style{.size = size, .wrap = true};
    return parent.AddChild(std::move(name)).Stretch().Add<Label>(std::move(text), style, INK);
}

GameObject& AddButton(GameObject& parent, std::string name, std::string text, std::function<void()> onClick,
                      std::string_view face) {
    GameObject& object = parent.AddChild(std::move(name));
    // Only a starting size. The face stretches over it, so a caller may change the width later.
    object.size = BUTTON_SIZE;
    GameObject& look = AddPanel(object, "Face", face).Stretch();
    AddLettering(look, "Text", std::move(text), BUTTON_TEXT_SIZE).Object().Stretch({8, 0, 8, 3});

    auto& button = object.Add<Button>();
    button.onClick.Connect(&object, std::move(onClick));
    // Only the face sinks, by 2, and the text moves with it as its child. The clickable object
    // stays where it is. The face is also the connection's owner, since the handler holds a
    // reference to it.
    button.onPressedChanged.Connect(&look, [&look](bool pressed) { look.position.y = pressed ? -PRESS_DEPTH : 0; });
    return object;
}

}  // namespace tarnholt::PlainWidgets
