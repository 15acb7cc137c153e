/*
 * Gives prizes their names and large pictures. A chip is laid out once by AddLargeChip and can
 * then be filled again and again by ShowPrize.
 */
#include "ui/rewards/prize_art.h"

#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "ui/framework/ui_controller.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt::Prizes {

using namespace Theme;

namespace {

/// From these amounts on, coins are shown as a heap.
constexpr std::pair<int, const char*> COIN_HEAPS[] = {{150, "shop_coins_1"}, {400, "shop_coins_2"}};

}  // namespace

std::string NameOf(int itemId) {
    if (const auto* resource = Items::instance->GetResourceItem(itemId)) return resource->name;
    if (const auto* booster = Items::instance->GetBoosterPackItem(itemId)) return booster->name;
    switch (itemId) {
        case Data::CrateIDs::MILITARY: return "Military Crate";
        case Data::CrateIDs::LEGENDARY: return "Legendary Crate";
        case Data::CrateIDs::BOOSTER: return "Booster Crate";
        default: return {};
    }
}

ResourceItemCtrl& AddLargeChip(GameObject& parent, std::string name, const Spot& spot, float countSize) {
    GameObject& object = AddGroup(parent, std::move(name), spot);
    auto& chip = object.Add<ResourceItemCtrl>();
    // The count's band reaches a little into the picture: for a count size of 32 the picture stops
    // at 38.4 and the band ends at 41.6.
    chip.Icon = &AddImage(object, "Icon", Fill(0, 0, 0, countSize * 1.2f));
    chip.CountText = &AddVerbatim(object, "CountText", BottomBand(0, countSize * 1.3f), "", NUMBER.Sized(countSize));
    return chip;
}

void ShowPrize(ResourceItemCtrl& chip, int itemId, int count) {
    // Comes first, so that the colour and the richer pictures set below have the last word.
    chip.SetData({itemId, count});
    // The resources' own colours are made for dark wells, and prizes stand on paper.
    chip.CountText->color = Palette::CREAM;
    if (const Data::CrateItemData* crate = Items::instance->GetCrateItem(itemId)) {
        chip.Icon->sprite = UIController::GetSpriteByName(crate->spriteName);
    }
    // Each heap that the amount reaches replaces the one before, so the table has to stay in
    // ascending order: 500 coins end on shop_coins_2, 150 on shop_coins_1, and 149 keep the plain
    // icon.
    for (const auto& [least, heap] : COIN_HEAPS) {
        if (itemId == Data::ResourceIDs::COINS && count >= least) chip.Icon->SetSprite(heap);
    }
}

}  // namespace tarnholt::Prizes
