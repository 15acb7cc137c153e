/*
 * Holds the steps that several prompts share: reading a reward, paying it and retiring the prompt.
 */
#include "ui/prompts/prompt_rules.h"

#include <fmt/core.h>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "engine/net/http_client.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt::Prompts {

int RewardOf(std::string_view configName) { return ToInt(Items::instance->GetGameConfig(configName).value_or(0)); }

void PayCoins(int count) {
    // The coins are added first, since the check that follows starts the collection of what has
    // been earned.
    SceneController::instance->AddToEarnedRewards({{Data::ResourceIDs::COINS, count}});
    SceneController::instance->CheckAndUpdateEarnedRewards();
}

void MarkAsUsed(std::string_view key) {
    LocalStore::instance->SetData(key, true);
    LocalStore::instance->OnChangedUserData();
    // Comes after the flag is stored, so that the refreshed menu can see it.
    UIController::instance->RefreshMainMenu();
}

std::string FeedbackMailLink(std::string_view address, std::string_view text) {
    // The text is escaped because a raw "&" in it would end the body; the address goes in as it
    // is.
    return address.empty() ? "" : fmt::format("mailto:{}?subject=Feedback&body={}", address, EscapeUrl(text));
}

}  // namespace tarnholt::Prompts
