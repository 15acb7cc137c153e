#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace tarnholt {

class Sprite;

/// Draws a text that pops out, drifts upward and fades. A battle shows hundreds at once, so the motion follows from the
/// text's age and it is only typeset when somebody can see it.
class RisingTextRenderer : public Renderer {
public:
    /// Shown to the left of the text; may be null.
    const Sprite* icon = nullptr;
    /// How long it takes to rise and fade.
    float seconds = 0;

    RisingTextRenderer();

    void Show(std::string text);
    /// Changes the words and pops them again, where they are on their way up.
    void Change(std::string text);
    const std::string& text() const { return _text; }
    /// Where the text is drawn now, in the world; empty when it is not.
    Rect Bounds() const;

    void Draw(Painter& painter, const DrawState& state) override;
    bool DrawsOnAnyThread() const override { return _layout.has_value(); }

private:
    Affine _Motion(float progress) const;
    void _DrawIcon(Painter& painter, const Affine& toScreen, float alpha) const;

    void _Lay(std::string text);

    std::string _text;
    std::optional<TextLayout> _layout;
    double _startTime = 0;
    double _poppedTime = 0;
    /// From -1 to 1: each text drifts and tilts a little its own way.
    float _lean = 0;
};

}  // namespace tarnholt
