/*
 * Fills one calendar leaf from its options: the id finds the day's definition, the index picks the
 * arrow shape, the status picks colour, glow and tick, and the cycle goes into the day number and
 * the prize.
 */
#include "ui/rewards/seven_days_reward_item_ctrl.h"

#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/utils/scene_utils.h"
#include "ui/framework/ui_controller.h"
#include "ui/rewards/calendar_rules.h"
#include "ui/rewards/prize_art.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

namespace {

/// The chip alone on its leaf, and above a linked reward.
constexpr float CHIP_HEIGHT = 104;
// With the linked card's height of 66 this makes 128, where the full chip would need 170.
constexpr float SHARED_CHIP_HEIGHT = 62;

}  // namespace

void SevenDaysRewardItemCtrl::SetData(const UIBehaviourOptions& data) {
    const auto& leaf = dynamic_cast<const SevenDaysRewardItemOptions&>(data);
    const Data::DailyRewardItemData* day = Items::instance->GetDailyRewardItem(leaf.id);
    // An unknown id leaves the leaf as it was.
    if (!day) return;
    const bool isCollected = leaf.status == status::COLLECTED;
    const bool isLast = leaf.index + 1 == std::ssize(Items::instance->GetSevenDaysRewards());

    // The first leaf is tested before the last, so a calendar of a single day gets the right
    // arrow.
    BG->sprite = leaf.index == 0 ? RewardPanelArrowRight : isLast ? RewardPanelArrowLeft : RewardPanelArrowBoth;
    // ActiveColor is for leaves that are not due yet; the one that can be claimed keeps its
    // sprite's own colours.
    BG->color = isCollected ? FinishedColor : leaf.status == status::AVAILABLE ? WHITE : ActiveColor;
    Glow->SetActive(leaf.status == status::AVAILABLE);
    TickMark->SetActive(isCollected);
    Utils::ChangeText(DayText, std::to_string(Calendar::NumberOf(*day, leaf.index, leaf.cycle)));

    const auto prize = Calendar::MainPrizeOf(*day, leaf.cycle);
    // Chip and tick exclude each other: a collected day shows the tick in the chip's place.
    ResourceItem->Object().SetActive(prize && !isCollected);
    if (prize) Prizes::ShowPrize(*ResourceItem, prize->key, prize->value);

    LinkedRewardPanel->SetActive(!day->linkedRewards.empty());
    ResourceItem->Object().size.y = day->linkedRewards.empty() ? CHIP_HEIGHT : SHARED_CHIP_HEIGHT;
    const Data::SceneItemData* bomber = Items::instance->GetSceneItemById(Data::SceneItemIDs::BOMBER);
    if (bomber && !day->linkedRewards.empty() && day->linkedRewards.front() == Data::AchievementIDs::BOMBER_UNLOCK) {
        LinkedRewardIcon->sprite = UIController::GetSpriteByName(bomber->renderData.thumbName);
        Utils::ChangeText(LinkedRewardText, bomber->name);
    }
}

}  // namespace tarnholt
