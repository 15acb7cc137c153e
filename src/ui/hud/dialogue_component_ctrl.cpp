#include "ui/hud/dialogue_component_ctrl.h"

#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "core/definitions/items.h"
#include "core/utils/scene_utils.h"
#include "engine/base/random.h"
#include "engine/time/tween.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/theme/controls.h"

namespace tarnholt {

using namespace Theme;

namespace {

/// World units from the speaker's middle to the tip of the bubble's tail.
constexpr float ABOVE_HEAD = 0.36f;
constexpr float WIDEST_LINE = 130;
constexpr float POP_TIME = 0.2f;
constexpr float READING_TIME = 3;

}  // namespace

DialogueComponentCtrl& DialogueComponentCtrl::Build(GameObject& root) {
    root.Place(Anchor::BOTTOM_LEFT, {}, {});
    auto& self = root.Add<DialogueComponentCtrl>();
    SpeechBubble::AddTo(root);
    const Vec2 margin = Vec2(9, 5) + SpeechBubble::TAIL;
    self.MessageText = &AddText(root, "MessageText", Fill(margin.x - 1, margin.y - 1, margin.x - 1, margin.y - 1), {},
                                INK_LABEL.Sized(13).Wrapped());
    root.Add<LabelFit>(*self.MessageText, margin, WIDEST_LINE);
    return self;
}

void DialogueComponentCtrl::SetData(SceneItemBaseCtrl& unit) {
    target = &unit;
    const auto* set =
        Items::instance->GetDialogueItem(unit.isEnemy ? Data::DialogueIDs::ENEMY : Data::DialogueIDs::PLAYER);
    if (!set || set->dialogues.empty()) return Destroy();
    Utils::ChangeText(MessageText, Random::Cosmetic().Pick(set->dialogues));
    StartSequence(_Speak());
}

Sequence DialogueComponentCtrl::_Speak() {
    const std::function<void(float)> grow = [this](float t) { Object().scale = Vec2(t); };
    const std::function<void(float)> fade = [this](float t) { Object().alpha = 1 - t; };
    const TweenOptions popping{POP_TIME, Ease::OUT_BACK};
    const TweenOptions fading{.duration = POP_TIME, .delay = READING_TIME};
    co_await Animate(popping, grow);
    co_await Animate(fading, fade);
    Destroy();
}

void DialogueComponentCtrl::LateUpdate() {
    if (!target || target->waitingToUnload || target->isDestroyed) return Destroy();
    const Vec2 speaker = target->RenderHelper->RenderContainer->WorldPosition();
    Object().MoveTo(GameOverlayWindowCtrl::instance->WorldToHud(speaker + Vec2(0, ABOVE_HEAD)));
}

}  // namespace tarnholt
