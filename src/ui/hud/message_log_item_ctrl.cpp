/*
 * Builds one line of the log, fills in its text and colour, and plays its whole life from
 * OnEnable. Nobody has to take the line away, as the end of the fade destroys it.
 */
#include "ui/hud/message_log_item_ctrl.h"

#include "core/utils/scene_utils.h"
#include "engine/time/tween.h"
#include "ui/theme/elements.h"

namespace tarnholt {

using namespace Theme;

namespace {

constexpr float POP_TIME = 0.2f;
constexpr float READING_TIME = 2;
constexpr float FADE_TIME = 0.4f;

}  // namespace

MessageLogItemCtrl& MessageLogItemCtrl::Build(GameObject& root) {
    root.size = {340, 28};
    auto& self = root.Add<MessageLogItemCtrl>();
    AddImage(root, "Band", Fill(), "hud/band", Image::Mode::STRETCH);
    self.Text = &AddText(root, "Text", Fill(24, 0, 24, 0), {}, HEADING.Sized(18));
    return self;
}

void MessageLogItemCtrl::SetMessage(const std::string& message, Color color) {
    Utils::ChangeText(Text, message);
    Text->color = color;
}

void MessageLogItemCtrl::OnEnable() {
    Tween(*this, {POP_TIME, Ease::OUT_BACK, Clock::REAL}, [this](float t) { Object().scale = Vec2(t); });
    // Both tweens start together, so the reading time includes the pop: full size at 0.2 s, fading
    // from 2 s, gone at 2.4 s.
    TweenAlpha(*this, Object(), 0, {FADE_TIME, Ease::LINEAR, Clock::REAL, READING_TIME, [this] { Remove(); }});
}

}  // namespace tarnholt
