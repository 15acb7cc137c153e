#include "ui/hud/dialogue_component_ctrl.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
/// Kept free around the bubble, at the edges of the screen and around the controls.
constexpr float CLEARANCE = 6;
/// Enough to step around three controls in a row; the places tried stay few whatever the crowd.
constexpr size_t MOST_ROUNDS = 3;
constexpr size_t MOST_PLACES = 256;
/// How far the tail stays from the bubble's ends, clear of its rounded corners.
constexpr float TAIL_INSET = 16;
/// The most that the tail leans to point at a speaker who is not below the bubble.
constexpr float MOST_LEAN = 60;
/// Going down covers the speaker, his neighbours and their health bars, while a bubble to one side still points at
/// him: a bubble under a control above the speaker goes beside the control, unless that is much further.
constexpr float DOWNWARD_WEIGHT = 4;

float Distance(Vec2 offset) { return Length(Vec2{offset.x, offset.y < 0 ? DOWNWARD_WEIGHT * offset.y : offset.y}); }

/// Moves `rect` by the least amount that brings it inside `bounds`, or centres it where it is too big.
Vec2 IntoBounds(const Rect& rect, const Rect& bounds) {
    Vec2 offset{};
    for (int axis = 0; axis < 2; ++axis) {
        const float low = bounds.min[axis] - rect.min[axis];
        const float high = bounds.max[axis] - rect.max[axis];
        offset[axis] = low > high ? (low + high) / 2 : std::clamp(0.f, low, high);
    }
    return offset;
}

}  // namespace

Vec2 DialogueComponentCtrl::FindRoom(const Rect& box, const Rect& bounds, std::span<const Rect> keepOut) {
    // Each round steps past the controls that the places of the round before cover, in all four directions.
    std::vector<Vec2> tried{IntoBounds(box, bounds)};
    for (size_t round = 0, first = 0; round < MOST_ROUNDS && tried.size() < MOST_PLACES; ++round) {
        const size_t end = tried.size();
        for (size_t index = first; index < end && tried.size() < MOST_PLACES; ++index) {
            const Rect placed = box.Moved(tried[index]);
            for (const Rect& control : keepOut) {
                if (placed.Intersection(control).IsEmpty()) continue;
                const Vec2 at = tried[index];
                for (const Vec2 step : {Vec2{0, control.max.y - placed.min.y}, Vec2{0, control.min.y - placed.max.y},
                                        Vec2{control.min.x - placed.max.x, 0}, Vec2{control.max.x - placed.min.x, 0}}) {
                    const Vec2 offset = at + step;
                    tried.push_back(offset + IntoBounds(box.Moved(offset), bounds));
                }
            }
        }
        first = end;
    }
    Vec2 best = tried.front();
    float bestCovered = -1;
    for (const Vec2 offset : tried) {
        const Rect placed = box.Moved(offset);
        const float covered = CoveredArea(placed, keepOut) + (IntoBounds(placed, bounds) == Vec2{} ? 0 : 1e9f);
        const bool better =
            bestCovered < 0 || covered < bestCovered || (covered == bestCovered && Distance(offset) < Distance(best));
        if (better) {
            best = offset;
            bestCovered = covered;
        }
    }
    return best;
}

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
    const GameOverlayWindowCtrl& hud = *GameOverlayWindowCtrl::instance;
    const Vec2 speaker = target->RenderHelper->RenderContainer->WorldPosition();
    const Vec2 tip = hud.WorldToHud(speaker + Vec2(0, ABOVE_HEAD));
    GameObject& self = Object();
    const Rect box = Rect::FromSize(tip - self.size * self.pivot, self.size);
    const Rect screen = hud.MiddleContainer->LocalRect().Grown(Vec2(-CLEARANCE));
    const Vec2 offset = FindRoom(box, screen, _KeepOut());
    self.MoveTo(tip + offset);

    // The tail slides along the bottom to point down at the speaker; past the bubble's end it stays at that end and
    // leans towards him. It goes where the bubble is below the speaker.
    GameObject* tail = self.Find("Tail");
    if (!tail) return;
    tail->SetActive(offset.y >= 0 && self.size.x > 2 * TAIL_INSET);
    if (!tail->IsActiveSelf()) return;
    const float below = self.size.x / 2 - offset.x;
    const float root = std::clamp(below, TAIL_INSET, self.size.x - TAIL_INSET);
    tail->anchorMin = tail->anchorMax = {root / self.size.x, 0};
    // It turns about the middle of its root, which lies on the box.
    tail->pivot = Anchor::TOP;
    tail->position = Vec3(0, tail->size.y, 0);
    const Vec2 toSpeaker{below - root, -offset.y - tail->size.y};
    tail->rotation = std::clamp(ToDegrees(std::atan2(toSpeaker.x, -toSpeaker.y)), -MOST_LEAN, MOST_LEAN);
}

std::vector<Rect> DialogueComponentCtrl::_KeepOut() const {
    const GameOverlayWindowCtrl& hud = *GameOverlayWindowCtrl::instance;
    std::vector<Rect> keepOut;
    const Affine toHud = hud.MiddleContainer->LocalToWorld().Inverse();
    const auto add = [&](const GameObject& object) {
        if (object.IsActiveInHierarchy()) keepOut.push_back(toHud.Apply(object.WorldRect()).Grown(Vec2(CLEARANCE)));
    };
    for (const GameObject* control : hud.Controls()) add(*control);
    for (const auto& sibling : Object().Parent()->Children()) {
        if (sibling.get() == &Object()) break;
        if (sibling->Get<DialogueComponentCtrl>()) add(*sibling);
    }
    return keepOut;
}

}  // namespace tarnholt
