/*
 * Animates one reward icon in three stages. Throw makes it and springs it outwards, _GoToTarget
 * waits and then picks a target, and Update flies it there and destroys it. Setting target is what
 * starts the flight.
 */
#include "ui/rewards/collect_item_ctrl.h"

#include "core/item_ids.h"
#include "engine/base/random.h"
#include "engine/time/tween.h"
#include "ui/framework/window_controller.h"
#include "ui/theme/elements.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

namespace {

constexpr float ICON_SIZE = 34;
constexpr float SPRING_TIME = 0.35f;
// Must stay above SPRING_TIME: otherwise the spring's tween and Update would both move the icon.
constexpr float SHORTEST_LINGER = 0.5f;
constexpr float LONGEST_LINGER = 1;
constexpr float ACCELERATION = 30;
constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 125;

// Coins and fuel fly to their own panels; other items go to the back button.
GameObject* TargetOf(int itemId) {
    const WindowController& windows = *WindowController::instance;
    if (itemId == Data::ResourceIDs::COINS) return windows.CoinResourcePanel;
    if (itemId == Data::ResourceIDs::FUEL) return windows.FuelResourcePanel;
    return windows.BackButton;
}

}  // namespace

CollectItemCtrl& CollectItemCtrl::_Build(GameObject& root) {
    auto& icon = root.Add<CollectItemCtrl>();
    root.size = Vec2(ICON_SIZE);
    icon.Picture = &root.Add<Image>();
    return icon;
}

CollectItemCtrl& CollectItemCtrl::Throw(GameObject& parent, int itemId, Vec2 from, Vec2 to) {
    CollectItemCtrl& icon = parent.Instantiate("CollectItem", _Build);
    GameObject& object = icon.Object().MoveTo(from);
    object.rotation = static_cast<float>(Random::Cosmetic().Int(0, 360));
    // Starts at zero size, so the icon grows while it springs out.
    object.scale = {};
    TweenPosition(icon, object, to, {.duration = SPRING_TIME, .ease = Ease::OUT_BACK, .clock = Clock::REAL});
    TweenScale(icon, object, {1, 1}, {.duration = SPRING_TIME, .ease = Ease::OUT_BACK, .clock = Clock::REAL});
    icon.SetData(itemId);
    return icon;
}

void CollectItemCtrl::SetData(int newItemId) {
    itemId = newItemId;
    Picture->sprite = ResourceItemCtrl::IconOf(itemId);
    StartSequence(_GoToTarget());
}

Sequence CollectItemCtrl::_GoToTarget() {
    co_await RealSeconds(Random::Cosmetic().Float(SHORTEST_LINGER, LONGEST_LINGER));
    target = TargetOf(itemId);
}

void CollectItemCtrl::Update() {
    if (!target) return;
    const Vec2 here = Object().WorldPosition();
    const Vec2 way = target->WorldRect().Center() - here;
    // Speed starts at 5 * 125 = 625 a second and gains 30 * 125 = 3750 each second, so the first
    // second covers about 2500.
    const float step = speed * CANVAS_UNITS_PER_WORLD_UNIT * Time::RealDelta();
    speed += ACCELERATION * Time::RealDelta();
    // Stops an overshoot on a long frame. It also catches a distance of zero, which the division
    // below could not take.
    if (step >= Length(way)) return Object().Destroy();
    Object().SetWorldPosition(here + way * (step / Length(way)));
}

}  // namespace tarnholt
