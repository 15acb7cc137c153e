#pragma once

#include <string>
#include <string_view>

/// What the prompts have in common.
namespace tarnholt::Prompts {

/// The coins that the game config of that name promises; 0 when there is none.
int RewardOf(std::string_view configName);
/// Earns the coins and starts their collection.
void PayCoins(int count);
/// Sets a prompt's flag for good, and lets the main menu drop its button.
void MarkAsUsed(std::string_view key);

/// The mail link of a feedback text; empty when there is no address to send it to.
std::string FeedbackMailLink(std::string_view address, std::string_view text);

}  // namespace tarnholt::Prompts
