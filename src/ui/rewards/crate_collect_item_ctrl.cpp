/*
 * Draws one crate card, pays for it, and sends a trail of icons flying from it. SetData must come
 * before Open or Collect, since both read the stored id and amount. Collect credits through
 * SceneController before it starts the throwing coroutine, so the payment does not wait for the
 * show.
 */
#include "ui/rewards/crate_collect_item_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "core/utils/scene_utils.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/framework/window_controller.h"
#include "ui/rewards/collect_item_ctrl.h"
#include "ui/rewards/prize_art.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

namespace {

constexpr float SCATTER = 44;

}  // namespace

void CrateCollectItemCtrl::SetData(int newItemId, int newCount) {
    itemId = newItemId;
    count = newCount;
}

void CrateCollectItemCtrl::Open() {
    ItemImage->sprite = ResourceItemCtrl::IconOf(itemId);
    CountText->SetText("+" + std::to_string(count));
    Utils::ChangeText(NameText, Prizes::NameOf(itemId));
    CardAnimator->SetTrigger("open");
}

void CrateCollectItemCtrl::Collect() {
    // The exchange sets the flag and reads its old value in one step, so a later call neither pays
    // nor plays again.
    if (std::exchange(collected, true)) return;
    SceneController::instance->CreditCrateCard(itemId, count);
    StartSequence(_Collect());
    CardAnimator->SetTrigger("collect");
}

// The icons belong to the layer, so that they finish their flight when the card or its window goes.
Sequence CrateCollectItemCtrl::_Collect() {
    GameObject& layer = *WindowController::instance->PopupOverlay;
    const Vec2 from = layer.LocalToWorld().Inverse().Apply(Vec2(Object().WorldPosition()));
    // The quotient is cut to a whole number: an amount below AMOUNT_PER_ICON throws no icon,
    // though it has been credited.
    for (int icons = count / CollectItemCtrl::AMOUNT_PER_ICON; icons > 0; --icons) {
        const Vec2 spring = DirectionOf(Random::Cosmetic().Float(0, 360)) * Random::Cosmetic().Float(0, SCATTER);
        CollectItemCtrl::Throw(layer, itemId, from, from + spring);
        co_await RealSeconds(CollectItemCtrl::BURST_INTERVAL);
    }
}

}  // namespace tarnholt
