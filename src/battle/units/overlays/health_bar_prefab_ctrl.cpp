/*
 * Sizes, colours and places the bar that shows a unit's health. SetData ties it to a unit and puts
 * the picture back at its own place; after that Refresh only rescales the filler, and MakeRoom
 * shifts frame and filler together. Refresh reads the unit through the stored parent, so SetData
 * has to come first.
 */
#include "battle/units/overlays/health_bar_prefab_ctrl.h"

#include <algorithm>
#include <array>

#include "battle/units/scene_item_base_ctrl.h"
#include "engine/ui/image.h"

namespace tarnholt {

namespace {

constexpr Vec2 SOLDIER_FILLER{0.2f, 0.018f};
constexpr Vec2 MACHINE_FILLER{0.56f, 0.03f};
constexpr float RIM = 0.011f;
/// Between two bars, so that each keeps its own outline.
constexpr float GAP = 0.014f;
/// In bars' heights and gaps: a bar goes up before it goes down, since above a man's head the view is clear.
constexpr std::array STEPS{0.f, 1.f, -1.f, 2.f, -2.f, 3.f, -3.f, 4.f, 5.f, 6.f};

}  // namespace

void HealthBarPrefabCtrl::SetData(const SceneItemBaseCtrl& unit) {
    _parent = &unit;
    const bool isMachine = unit.isBoss || unit.itemData->isVehicle || unit.itemData->isAttackBuilding;
    const Vec2 size = isMachine ? MACHINE_FILLER : SOLDIER_FILLER;
    fillerFullWidth = size.x;
    Frame->Object().size = size + 2 * RIM;
    Filler->Object().size = size;
    // Needs fillerFullWidth, and clears the shift a reused bar may still have from its last unit.
    _Shift({});
    Filler->color = unit.isEnemy ? enemyColor : userColor;
    Refresh();
}

void HealthBarPrefabCtrl::Refresh() {
    const auto fullHealth = static_cast<float>(std::max(_parent->FullHealth(), 1));
    const float share = Clamp01(static_cast<float>(_parent->healthPoints) / fullHealth);
    Filler->Object().size.x = fillerFullWidth * share;
}

Rect HealthBarPrefabCtrl::Bounds() const {
    return Rect::Around(Vec2(Frame->Object().WorldPosition()), Frame->Object().size);
}

// The offset is measured from the present bounds but applied from the unshifted place, so the two
// agree only while the bar is unshifted, as SetData leaves it.
void HealthBarPrefabCtrl::MakeRoom(std::span<const Rect> shown) { _Shift(FindRoom(Bounds(), shown)); }

Vec2 HealthBarPrefabCtrl::FindRoom(const Rect& bar, std::span<const Rect> shown) {
    // A soldier's frame is 0.018 + 2 * 0.011 = 0.04 high, so the pitch is 0.054 and the first
    // offsets tried are 0, 0.054, -0.054 and 0.108.
    const float pitch = bar.Size().y + GAP;
    const Vec2 clearance{GAP / 2, GAP / 2};
    Vec2 best{};
    float leastCovered = -1;
    for (const float step : STEPS) {
        const Vec2 offset{0, step * pitch};
        const float covered = CoveredArea(bar.Moved(offset).Grown(clearance), shown);
        if (covered == 0) return offset;
        if (leastCovered < 0 || covered < leastCovered) {
            leastCovered = covered;
            best = offset;
        }
    }
    return best;
}

void HealthBarPrefabCtrl::_Shift(Vec2 offset) {
    Frame->Object().MoveTo(offset);
    Filler->Object().MoveTo(offset + Vec2{-fillerFullWidth / 2, 0});
}

}  // namespace tarnholt
