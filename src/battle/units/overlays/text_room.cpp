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
constexpr Vec2 CLEARANCE{GAP / 2, GAP / 2};
/// Texts farther apart than this at their start cannot meet, however far they step or rise.
constexpr Vec2 NEAR{1.2f, 1.5f};
/// A place with more texts near it than this has no room that could be read, and is not searched.
constexpr size_t MOST_NEAR = 12;
/// Moments at which the texts are compared, spread over the new text's rise. One rises steadily away from or towards
/// another, so a few are enough.
constexpr int MOMENTS = 8;

/// Where `text` is drawn at each moment, grown by the clearance; empty where it is not drawn.
void AddCourse(const RisingTextRenderer& text, double mayChangeUntil, std::span<const double> moments,
               std::vector<Rect>& course) {
    const Affine toWorld = text.Object().LocalToWorld();
    for (const double time : moments) {
        const Rect bounds = text.BoundsAt(time, mayChangeUntil, toWorld);
        course.push_back(bounds.IsEmpty() ? bounds : bounds.Grown(CLEARANCE));
    }
}

/// Whether `mine`, moved by `offset`, meets none of `theirs` at the same moment.
bool IsClear(std::span<const Rect> mine, Vec2 offset, std::span<const Rect> theirs) {
    for (size_t i = 0; i < theirs.size(); ++i) {
        const Rect& mineThen = mine[i % mine.size()];
        if (mineThen.IsEmpty() || theirs[i].IsEmpty()) continue;
        if (mineThen.Moved(offset).Overlaps(theirs[i])) return false;
    }
    return true;
}

}  // namespace

bool TextRoom::Place(RaisingTextPrefabCtrl& text, double mayChangeUntil) {
    const double now = Time::Now();
    _Forget(now);

    // The last moment just short of the end, where the text is still drawn.
    std::array<double, MOMENTS> moments{};
    for (int moment = 0; moment < MOMENTS; ++moment) {
        moments[moment] = now + text.Text->seconds * (1 - 1e-4) * moment / (MOMENTS - 1);
    }
    // A text moved by a step is drawn where it was, moved by the same step: each course is worked out once.
    const Vec2 here{text.Object().WorldPosition()};
    std::vector<const Shown*> near;
    for (const Shown& shown : _shown) {
        const bool isNear = std::abs(shown.at.x - here.x) < NEAR.x && std::abs(shown.at.y - here.y) < NEAR.y;
        if (shown.text.Get() != &text && isNear) near.push_back(&shown);
    }
    if (near.size() > MOST_NEAR) return false;
    std::vector<Rect> mine, theirs;
    AddCourse(*text.Text, mayChangeUntil, moments, mine);
    for (const Shown* shown : near) AddCourse(*shown->text->Text, shown->mayChangeUntil, moments, theirs);

    const Vec2 size = text.Text->BoundsAt(now, mayChangeUntil).Size() + Vec2{GAP, GAP};
    for (const Vec2 step : STEPS) {
        const Vec2 offset{step.x * size.x, step.y * size.y};
        if (!IsClear(mine, offset, theirs)) continue;
        text.Object().SetWorldPosition(here + offset);
        _shown.push_back({&text, here + offset, now + text.Text->seconds, mayChangeUntil});
        return true;
    }
    return false;
}

void TextRoom::_Forget(double now) {
    std::erase_if(_shown, [&](const Shown& shown) {
        return !shown.text || !shown.text->Object().IsActiveSelf() || shown.ends <= now;
    });
}

}  // namespace tarnholt
