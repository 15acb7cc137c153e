#include "ui/widgets/resource_item_ctrl.h"

#include "core/definitions/items.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/elements.h"
#include "ui/widgets/default_button_ctrl.h"

namespace tarnholt {
namespace {

constexpr std::pair<int, std::string_view> ICONS[] = {
    {Data::BoosterPackItemIDs::PRODUCTION_2X, "booster_production_icon"},
    {Data::BoosterPackItemIDs::SHIELD, "booster_shield_icon"},
    {Data::BoosterPackItemIDs::ATTACK_2X, "booster_attack_icon"},
    {Data::BoosterPackItemIDs::REINFORCEMENT, "booster_reinforcement_icon"},
    {Data::CrateIDs::MILITARY, "crate_military_icon"},
    {Data::CrateIDs::LEGENDARY, "crate_legendary_icon"},
    {Data::CrateIDs::BOOSTER, "crate_booster_icon"},
    {Data::AchievementIDs::BOMBER_UNLOCK, "item_thumb_bomber"},
};

}  // namespace

const Sprite* ResourceItemCtrl::IconOf(int itemId) {
    for (const auto& [id, name] : ICONS) {
        if (id == itemId) return UIController::GetSpriteByName(name);
    }
    const Data::ResourceItemData* resource = Items::instance->GetResourceItem(itemId);
    return resource ? UIController::GetSpriteByName(resource->spriteName) : nullptr;
}

void ResourceItemCtrl::SetData(const ResourceItemOptions& newData) {
    data = newData;
    Icon->sprite = IconOf(data.itemId);
    CountText->SetText(std::to_string(data.count));
    CountText->color =
        data.isAvailable ? UIController::instance->GetResourceColor(data.itemId) : Theme::Palette::SHORTAGE;
    // A price that cannot be paid greys the button that it stands on, which may still be tapped to reach the shop;
    // the chips of what the button gives leave it alone.
    if (data.isAvailable == _greysButton) {
        _greysButton = !data.isAvailable;
        if (auto* button = Object().GetInParent<DefaultButtonCtrl>()) button->SetShortOfPrice(_greysButton);
    }
}

void ResourceItemCtrl::HideCountText() { CountText->Object().SetActive(false); }

}  // namespace tarnholt
