/*
 * Pays for visits to the social pages and hides the pages already visited. The stored flags are
 * the only record of this: _Follow sets one, and Refresh rebuilds the visible row from them.
 */
#include "ui/prompts/social_media_window_ctrl.h"

#include <algorithm>

#include "core/config.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "engine/platform/platform.h"
#include "services/analytics/analytics_controller.h"
#include "ui/prompts/prompt_rules.h"

namespace tarnholt {
namespace {

bool IsFollowed(std::string_view flag) { return LocalStore::instance->GetDataBool(flag); }

}  // namespace

void SocialMediaWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    // With the flags all set, this closes the window as soon as it opens.
    Refresh();
}

void SocialMediaWindowCtrl::Refresh() {
    FacebookButton->SetActive(!IsFollowed(Keys::FACEBOOK_SUBSCRIBED));
    YoutubeButton->SetActive(!IsFollowed(Keys::YOUTUBE_SUBSCRIBED));
    InstagramButton->SetActive(!IsFollowed(Keys::INSTAGRAM_SUBSCRIBED));
    if (std::ranges::all_of(Keys::SOCIAL_FLAGS, IsFollowed)) Close();
}

void SocialMediaWindowCtrl::OnClickFacebookButton() { _Follow(Keys::FACEBOOK_SUBSCRIBED, "newsPageLink"); }

void SocialMediaWindowCtrl::OnClickYoutubeButton() { _Follow(Keys::YOUTUBE_SUBSCRIBED, "videoPageLink"); }

void SocialMediaWindowCtrl::OnClickInstagramButton() { _Follow(Keys::INSTAGRAM_SUBSCRIBED, "photoPageLink"); }

// The address is looked up by setting name. The flag must be stored before Refresh, which would
// otherwise show the page again and leave the window open after the last one.
void SocialMediaWindowCtrl::_Follow(std::string_view flag, std::string_view addressSetting) {
    Prompts::PayCoins(PAGE_REWARD);
    Platform::instance->OpenAddress(__Config::Setting(addressSetting));
    Prompts::MarkAsUsed(flag);
    AnalyticsController::Track(std::string(flag));
    Refresh();
}

}  // namespace tarnholt
