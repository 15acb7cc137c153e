#include "battle/units/overlays/text_room.h"

#include <array>
#include <cmath>

#include "battle/units/overlays/raising_text_prefab_ctrl.h"
#include "battle/units/overlays/rising_text_renderer.h"
#include "engine/time/time.h"

namespace tarnholt {

namespace {

/// In the text's widths and heights: up first, since above the men the view is clear, then aside over a neighbour.
constexpr std::array<Vec2, 12> STEPS{
    {{0, 0}, {0, 1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {0, 2}, {1, 2}, {-1, 2}, {2, 0}, {-2, 0}, {0, 3}}};
/// Between two texts, so that their outlines stay apart.
constexpr float GAP = 0.02f;
/// Texts farther apart than this at their start cannot meet, however far they step or rise.
constexpr float NEAR = 2;
/// Moments at which two texts are compared, spread over the time both are on show. One rises steadily away from or
/// towards the other, so a few are enough.
constexpr int MOMENTS = 8;

}  // namespace

bool TextRoom::Place(RaisingTextPrefabCtrl& text, double mayChangeUntil) {
    const double now = Time::Now();
    _Forget(now);
    const Vec2 here{text.Object().WorldPosition()};
    std::vector<const Shown*> near;
    for (const Shown& shown : _shown) {
        if (shown.text.Get() != &text && std::abs(shown.at.x - here.x) < NEAR && std::abs(shown.at.y - here.y) < NEAR)
            near.push_back(&shown);
    }
    const Vec2 size = text.Text->BoundsAt(now, mayChangeUntil).Size() + Vec2{GAP, GAP};
    for (const Vec2 step : STEPS) {
        const Vec2 at = here + Vec2{step.x * size.x, step.y * size.y};
        text.Object().SetWorldPosition(at);
        if (!_IsClear(text, mayChangeUntil, near, now)) continue;
        _shown.push_back({&text, at, now + text.Text->seconds, mayChangeUntil});
        return true;
    }
    text.Object().SetWorldPosition(here);
    return false;
}

void TextRoom::_Forget(double now) {
    std::erase_if(_shown, [&](const Shown& shown) {
        return !shown.text || !shown.text->Object().IsActiveSelf() || shown.ends <= now;
    });
}

bool TextRoom::_IsClear(const RaisingTextPrefabCtrl& text, double mayChangeUntil, std::span<const Shown* const> near,
                        double now) const {
    const Vec2 clearance{GAP / 2, GAP / 2};
    const double ends = now + text.Text->seconds;
    for (const Shown* other : near) {
        const double until = std::min(ends, other->ends);
        for (int moment = 0; moment < MOMENTS; ++moment) {
            // The last just short of the end, where both are still drawn.
            const double time = now + (until - now) * (1 - 1e-4) * moment / (MOMENTS - 1);
            const Rect mine = text.Text->BoundsAt(time, mayChangeUntil);
            const Rect theirs = other->text->Text->BoundsAt(time, other->mayChangeUntil);
            if (mine.IsEmpty() || theirs.IsEmpty()) continue;
            if (mine.Grown(clearance).Overlaps(theirs.Grown(clearance))) return false;
        }
    }
    return true;
}

}  // namespace tarnholt
