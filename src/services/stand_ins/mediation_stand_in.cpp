/*
 * Acts out the life of an ad locally. Load marks a placement ready a frame later, Show uses it up
 * and opens a countdown card, and both ways of closing that card meet in _OnCardClosed, which sees
 * to the next ad and reports the dismissal. The placements map carries each format's id and
 * readiness between these steps.
 */
#include "services/stand_ins/mediation_stand_in.h"

#include "core/config.h"
#include "engine/platform/log.h"
#include "engine/storage/json.h"
#include "services/stand_ins/film_leader.h"
#include "services/stand_ins/other_thread.h"
#include "services/stand_ins/stand_in_card.h"

namespace tarnholt {

using enum AdEvent::Type;

void MediationStandIn::Start(const MediationSettings& settings, std::function<void(bool)> callback) {
    _isTestMode = settings.testMode;
    Invoke(0, std::bind_front(std::move(callback), true), Clock::REAL);
}

void MediationStandIn::Load(AdFormat format, const std::string& placementId) {
    // Kept even when no ads are available, so the debug card can say "not loaded" instead of "not
    // requested".
    _placements[format].id = placementId;
    if (!__Config::Settings()["adsAvailable"].AsBool(true)) return;

    const auto finishLoading = [this, format] {
        _placements[format].isReady = true;
        _Report(format, LOADED);
    };
    Invoke(0, finishLoading, Clock::REAL);
}

bool MediationStandIn::IsReady(AdFormat format) const {
    // The first test guards at(), which throws for a format that has no entry.
    return _placements.contains(format) && _placements.at(format).isReady;
}

void MediationStandIn::Show(AdFormat format, const std::string& adSpace) {
    if (!IsReady(format)) return _Report(format, FAILED_TO_SHOW, "no ad is loaded");
    if (format == AdFormat::BANNER) return _Report(format, FAILED_TO_SHOW, "the stand-in has no banners");

    // Used up before the card opens, so a second Show of this format fails while the first is
    // still on screen.
    _placements[format].isReady = false;
    if (!adSpace.empty()) Log::Info("Stand-in ad for: {}", adSpace);
    _OpenCard(format);
    _Report(format, SHOWED);
    _Report(format, IMPRESSION);
}

void MediationStandIn::_OpenCard(AdFormat format) {
    const bool isRewarded = format == AdFormat::REWARDED;
    StandInCard& card = StandInCard::Open(Object(), isRewarded ? "RewardedVideoCard" : "AdCard",
                                          isRewarded ? "REWARDED VIDEO" : "ADVERTISEMENT", {512, 364});
    card.SetFootnote(isRewarded ? "No ad service is attached. The reward is yours at zero; skipping gives none."
                                : "No ad service is attached. An ad would play here.");
    // As the card's first button this also answers the back key, so going back forfeits the
    // reward.
    card.AddButton("SkipButton", "Skip", [this, format] { _OnCardClosed(format, false); });
    // The countdown does not go through a button, so it has to close the card itself. It lives in
    // the card's body, which keeps the captured reference valid while it runs.
    card.Body().Add<FilmLeader>(VIDEO_SECONDS, [this, format, &card] {
        card.Close();
        _OnCardClosed(format, true);
    });
}

void MediationStandIn::_OnCardClosed(AdFormat format, bool wasWatched) {
    const std::string id = _placements[format].id;
    if (format == AdFormat::REWARDED) {
        // The call is waited for, so listeners hear of the reward before DISMISSED and can tell by
        // then whether it was earned. It reaches them on another thread.
        if (wasWatched) CallOnOtherThread([&] { onRewardEarned(id); });
        // Goes through the normal load, so its LOADED event follows DISMISSED, and the placement
        // stays empty if ads have become unavailable.
        Load(format, id);
    } else {
        // With no loaded event: the app-open controller would take that for an ad being on screen.
        _placements[format].isReady = true;
    }
    _Report(format, DISMISSED);
}

void MediationStandIn::ShowDebugSuite() {
    const auto state = [this](AdFormat format) {
        return IsReady(format) ? "ready" : _placements.contains(format) ? "not loaded" : "not requested";
    };
    StandInCard& card = StandInCard::Open(Object(), "AdDebugCard", "AD PLACEMENTS", {460, 270});
    card.SetText(fmt::format("Test mode: {}\nBanner: {}\nInterstitial: {}\nRewarded: {}\nApp-open: {}",
                             _isTestMode ? "on" : "off", state(AdFormat::BANNER), state(AdFormat::INTERSTITIAL),
                             state(AdFormat::REWARDED), state(AdFormat::APP_OPEN)));
    card.AddButton("DoneButton", "Done", {}, true);
}

void MediationStandIn::_Report(AdFormat format, AdEvent::Type type, std::string error) {
    OnAdEvent.Raise({format, type, _placements[format].id, std::move(error)});
}

}  // namespace tarnholt
