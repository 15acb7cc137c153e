/*
 * Shows a card that advertises another game and pays coins when its play button is tapped. The
 * window instantiates the card from its prefab and hands it the record's id; SetData looks the
 * record up, and Update then runs the slide show frame by frame. Description, pictures and link
 * are chosen at the moment of use, so promotion pictures that arrive while the card is open take
 * over from the record's own.
 */
#include "ui/prompts/other_games_window_ctrl.h"

#include "core/config.h"
#include "core/definitions/items.h"
#include "core/localization/localization_controller.h"
#include "core/store/preference_keys.h"
#include "core/utils/text.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/prompts/prompt_rules.h"

namespace tarnholt {
namespace {

constexpr float DESCRIPTION_DELAY = 0.05f;
constexpr float SLIDE_TIME = 1.5f;

// A promotion text or link counts only once pictures are loaded, so the promotion's words don't
// appear beside the record's thumbs.
bool IsPromoted(const std::string& promoValue) {
    return !Items::instance->preloadedImages.empty() && !promoValue.empty();
}

/// Addresses belong to a deployment, so a record's link may be "$" and the name of a setting.
std::string Resolve(const std::string& link) {
    return link.starts_with('$') ? __Config::Setting(link.substr(1)) : link;
}

}  // namespace

void OtherGamesWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    UIBehaviourOptions card;
    if (const auto* game = OptionsAs<OtherGamesWindowOptions>()) card.id = game->id;
    OtherGamesWindowItem.Instantiate(*MiddleContainer).SetData(card);
}

void OtherGamesWindowItemCtrl::SetData(const UIBehaviourOptions& data) {
    otherGameItemData = Items::instance->GetOtherGameItem(data.id);
    // An unknown id leaves the pointer null: the card gets no thumbs of its own, and
    // OnClickPlayNowButton does nothing.
    if (!otherGameItemData) return;
    NameText->SetText(otherGameItemData->name);
    Invoke(DESCRIPTION_DELAY, [this] { _ShowDescription(); });
    thumbs = Utils::Split(otherGameItemData->thumb, ',');
    _rewardCount = Prompts::RewardOf("OTHER_GAMES_OPEN_REWARD");
    RewardText->SetText(std::to_string(_rewardCount));
}

void OtherGamesWindowItemCtrl::_ShowDescription() {
    const std::string& promo = Items::instance->promoDescription;
    DescriptionText->SetText(IsPromoted(promo) ? promo : LocalizeLines(otherGameItemData->description));
}

void OtherGamesWindowItemCtrl::Update() {
    const std::vector<const Sprite*>& promoImages = Items::instance->preloadedImages;
    RawThumb->Object().SetActive(!promoImages.empty());
    Thumb->Object().SetActive(promoImages.empty() && !thumbs.empty());
    if (!promoImages.empty()) {
        RawThumb->sprite = promoImages[_Advance(promoImages.size())];
    } else if (!thumbs.empty()) {
        Thumb->sprite = UIController::GetSpriteByName(thumbs[_Advance(thumbs.size())]);
    }
}

// pictureCount must not be zero, or the remainder is undefined. The start values -999 and -1 make
// the first call step to picture 0 at once. The remainder is taken on each call, since the list
// may change under the index: at index 4, a switch to 3 promotion pictures gives 1.
size_t OtherGamesWindowItemCtrl::_Advance(size_t pictureCount) {
    if (Time::Now() - _lastUpdatedTime >= SLIDE_TIME) {
        _lastUpdatedTime = Time::Now();
        ++_thumbIndex;
    }
    _thumbIndex %= static_cast<int>(pictureCount);
    return _thumbIndex;
}

void OtherGamesWindowItemCtrl::OnClickPlayNowButton() {
    if (!otherGameItemData) return;
    const std::string& promo = Items::instance->promoAppLinkAndroid;
    Platform::instance->OpenAddress(IsPromoted(promo) ? promo : Resolve(otherGameItemData->googlePlayLink));
    AnalyticsController::Track("play_now_" + otherGameItemData->name);
    Prompts::PayCoins(_rewardCount);
    Prompts::MarkAsUsed(Keys::OTHER_GAME_CLICKED(otherGameItemData->itemId));
    Object().GetInParent<OtherGamesWindowCtrl>()->OnClickHomeButton();
}

}  // namespace tarnholt
