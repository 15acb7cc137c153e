/*
 * Covers the two store-front services. A review is a ticket granted a frame later, followed by a
 * card whose button ends the flow. A share copies the text and starts a sequence that shows a note
 * for a while.
 */
#include "services/stand_ins/store_front_stand_ins.h"

#include "core/localization/localization_controller.h"
#include "engine/platform/platform.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "services/plain_widgets.h"
#include "services/stand_ins/stand_in_card.h"

namespace tarnholt {
namespace {

constexpr float NOTE_SECONDS = 3;
constexpr float NOTE_FADE_SECONDS = 0.4f;

}  // namespace

void ReviewStandIn::RequestTicket(std::function<void(std::optional<Ticket>)> callback) {
    // Launch ignores the ticket's text; it only has to be present, since the review controller
    // launches nothing without one.
    Invoke(0, std::bind_front(std::move(callback), Ticket("stand-in")), Clock::REAL);
}

void ReviewStandIn::Launch(const Ticket&, std::function<void()> callback) {
    StandInCard& card = StandInCard::Open(Object(), "ReviewCard", "STORE REVIEW", {460, 230});
    card.SetText(
        "Thank you! This is where the store would ask for your review. No store is attached, so nothing is sent.");
    // Being the only button, it is also what the back key presses, so the callback runs either
    // way.
    card.AddButton("DoneButton", "Done", std::move(callback), true);
}

void ShareStandIn::Share(const ShareRequest& request) {
    Platform::instance->SetClipboard(request.text);
    // Each share runs its own sequence with its own note, so a second one does not cut the first
    // short.
    StartSequence(_ShowNote());
}

Sequence ShareStandIn::_ShowNote() {
    GameObject& note = Object().Instantiate("ShareNote", [](GameObject& root) {
        root.Add<Canvas>(StandInCard::SORTING_ORDER);
        GameObject& paper = PlainWidgets::AddPanel(root, "Paper", "ui/panel_paper");
        paper.Place(Anchor::BOTTOM, {0, 14}, {400, 46});
        PlainWidgets::AddInk(paper, "Message", Localize("Copied to the clipboard. Send it to a friend!"), 16);
    });
    co_await RealSeconds(NOTE_SECONDS);
    TweenAlpha(*this, note, 0, {.duration = NOTE_FADE_SECONDS, .clock = Clock::REAL});
    // Waits out the fade, so the note is destroyed about 3.4 seconds after it appeared and not
    // while still visible.
    co_await RealSeconds(NOTE_FADE_SECONDS);
    note.Destroy();
}

}  // namespace tarnholt
