/*
 * Answers the consent calls without a consent service. Updating and loading only call back a frame
 * later, while the form stores the player's answer in the preferences. Nothing is cached:
 * GetStatus works from the setting and the stored key at each call.
 */
#include "services/stand_ins/consent_stand_in.h"

#include "core/config.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "services/stand_ins/stand_in_card.h"

namespace tarnholt {
namespace {

/// The stored answer has one digit for each purpose.
constexpr size_t PURPOSE_COUNT = 11;

constexpr const char* QUESTION =
    "May this game show you ads that are chosen with the help of your device's id and of how you play?\n\n"
    "You can play the whole game either way. No consent or ad service is attached, so your answer stays on this "
    "device.";

}  // namespace

void ConsentStandIn::UpdateInformation(const ConsentRequest&, Callback callback) {
    _AnswerNextFrame(std::move(callback));
}
void ConsentStandIn::LoadForm(Callback callback) { _AnswerNextFrame(std::move(callback)); }

void ConsentStandIn::ShowForm(Callback callback) {
    if (GetStatus() == Status::NOT_REQUIRED) return _AnswerNextFrame(std::move(callback));

    // The outer lambda borrows the callback and is used only within this method. The inner one
    // holds its own copy, because a button is pressed long after ShowForm has returned.
    const auto answerWith = [&callback](char digit) {
        return [callback, digit] {
            // Stored ahead of the callback, so that a GetStatus call made from there already finds
            // the answer. Consent is stored as 11111111111, a refusal as eleven zeros.
            Preferences::instance->SetString(PURPOSE_CONSENTS_KEY, std::string(PURPOSE_COUNT, digit));
            callback(std::nullopt);
        };
    };
    // Neither answer is made to look like the one to give.
    StandInCard& card = StandInCard::Open(Object(), "ConsentForm", "YOUR PRIVACY", {500, 280});
    card.SetText(QUESTION);
    // Added first, so the back key declines as well.
    card.AddButton("DeclineButton", "Do not consent", answerWith('0'));
    card.AddButton("ConsentButton", "Consent", answerWith('1'));
}

ConsentService::Status ConsentStandIn::GetStatus() const {
    if (!__Config::Settings()["consentRequired"].AsBool()) return Status::NOT_REQUIRED;
    // A refusal counts as OBTAINED too: the key's presence decides, not its digits.
    return Preferences::instance->HasKey(PURPOSE_CONSENTS_KEY) ? Status::OBTAINED : Status::REQUIRED;
}

void ConsentStandIn::_AnswerNextFrame(Callback callback) {
    Invoke(0, std::bind_front(std::move(callback), std::nullopt), Clock::REAL);
}

}  // namespace tarnholt
