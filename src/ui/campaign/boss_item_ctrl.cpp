/*
 * Fills a boss card from the catalog and the player's saved progress, and starts the boss fight
 * from it. SetData stores the id and loads the view. The saved level then picks the next fight,
 * which decides between the fight button, the rank notice and the completed panel.
 */
#include "ui/campaign/boss_item_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "ui/campaign/campaign_art.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/campaign/reward_row.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/shop_window_ctrl.h"
#include "ui/widgets/progress_panel_ctrl.h"

namespace tarnholt {

void BossItemCtrl::SetData(const UIBehaviourOptions& data) {
    bossId = data.id;
    LoadMissionDetails();
}

void BossItemCtrl::LoadMissionDetails() {
    const Items& items = *Items::instance;
    const Data::BossItemData* boss = items.GetBossItem(bossId);
    if (!boss) return;
    Utils::ChangeText(NameText, boss->name);
    Thumb->sprite = UIController::GetSpriteByName(boss->renderData.thumbName);
    Lair->sprite = Campaign::BossPicture(bossId);

    const int level = LocalStore::instance->GetBossLevel(bossId);
    LevelProgressBar->SetText(std::to_string(level));
    // Both sides are cast because integer division would give 0 until the last level: level 3 of
    // 12 fills 0.25.
    LevelProgressBar->SetProgress(static_cast<float>(level) / static_cast<float>(items.GetBossLevels().size()));

    const Data::UnitLevelItemData* nextFight = items.GetBossLevelItem(level);
    // With no next fight the needed rank is 0, so a finished boss shows its completed panel and no
    // rank notice.
    const int neededRank = nextFight ? boss->levelUnlocks.Get(nextFight->itemId) : 0;
    const bool hasRank = LocalStore::instance->currentRank() >= neededRank;
    CompletedPanel->SetActive(!nextFight);
    RewardsDetails->SetActive(nextFight);
    FightButton->SetActive(nextFight && hasRank);
    LevelProgressBar->Object().SetActive(hasRank);
    NeedPlayerRankPanel->SetActive(!hasRank);
    if (!nextFight) return;

    RewardsPanel->Clear();
    RewardsPanel->Add(items.GetRewardsFromMission(bossId, Data::MissionType::BOSSES));
    Utils::ChangeText(NeedPlayerRankInfoText, std::to_string(neededRank));
    FightButtonResourceItem->SetData(Campaign::FuelPrice());
}

void BossItemCtrl::OnClickFightButton() {
    if (Campaign::IsStartBlocked()) return;
    ShopWindowCtrl::isopen = true;
    // Payment is the last step that can refuse. It comes before Close, so a player short of fuel
    // still has the map open.
    if (!Campaign::PayFuel()) return;
    MissionsWindowCtrl::instance->Close();
    SceneController::instance->LoadBoss(bossId);
}

}  // namespace tarnholt
