/*
 * Builds a modal card and holds the game still for as long as it is open. Open lays out the
 * canvas, shade, panel and body, and the caller then fills in text, buttons and footnote. Update
 * renews the hold on time and keys each frame, and OnDisable gives the time scale back. A button
 * closes the card before it runs its own call.
 */
#include "services/stand_ins/stand_in_card.h"

#include "core/localization/localization_controller.h"
#include "core/utils/text.h"
#include "engine/input/input.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "services/plain_widgets.h"

namespace tarnholt {
namespace {

using namespace PlainWidgets;

constexpr Color SHADE = Color::Hex(0x17110e, 0.8f);
constexpr float MARGIN = 16;
constexpr float HEADER_HEIGHT = 56;
constexpr float FOOTER_HEIGHT = 68;
constexpr float BUTTON_GAP = 10;
constexpr float OPENING_TIME = 0.18f;

/// The table holds no line breaks, so each line is translated by itself.
std::string LocalizeEachLine(std::string_view text) {
    const std::vector<std::string> lines = Utils::Split(text, '\n');
    std::string translated = Localize(lines.front());
    for (size_t i = 1; i < lines.size(); ++i) translated += "\n" + Localize(lines[i]);
    return translated;
}

void AddHeader(GameObject& panel, std::string_view title) {
    Label& heading = AddLettering(panel, "Title", Localize(title), 25, Typeface::TITLE);
    heading.style.alignment = Anchor::LEFT;
    // The right inset of 150 clears the tag, which takes up 128 plus a margin of 16.
    heading.Object().SpanWidth(1, -10, 42, MARGIN + 4, 150);

    GameObject& tag =
        AddPanel(panel, "StandInTag", "ui/button_brass").Place(Anchor::TOP_RIGHT, {-MARGIN, -15}, {128, 32});
    AddInk(tag, "Text", Localize("STAND-IN"), 15).Object().Stretch({8, 0, 8, 2});
}

}  // namespace

StandInCard& StandInCard::Open(GameObject& parent, std::string name, std::string_view title, Vec2 size) {
    return parent.Instantiate(std::move(name), [&](GameObject& root) -> StandInCard& {
        root.Add<Canvas>(SORTING_ORDER);
        // Added before the panel so that it lies behind it, and stretched so that its blocker
        // covers the whole canvas.
        GameObject& shade = root.AddChild("Shade").Stretch();
        shade.Add<Image>(SHADE);
        shade.Add<Blocker>();

        auto& card = root.Add<StandInCard>();
        // Set inside the builder because OnCreate already scales the panel.
        card._panel = &AddPanel(root, "Panel", "ui/panel_steel").Place(Anchor::CENTER, {}, size);
        AddHeader(*card._panel, title);
        // The insets leave a 500 by 280 card a body of 468 by 156.
        card._body = &card._panel->AddChild("Body").Stretch({MARGIN, HEADER_HEIGHT, MARGIN, FOOTER_HEIGHT});
        return card;
    });
}

void StandInCard::SetText(std::string_view text) {
    GameObject& paper = AddPanel(*_body, "Paper", "ui/panel_paper").Stretch();
    Label& label = AddInk(paper, "Message", LocalizeEachLine(text), 16);
    label.style.alignment = Anchor::LEFT;
    label.Object().Stretch({20, 12, 20, 12});
}

void StandInCard::AddButton(std::string name, std::string_view text, std::function<void()> call, bool isMain) {
    // Closing first means the game's time scale is back before the call runs, so a call that opens
    // another card finds the true scale to hold.
    const auto press = [this, call = std::move(call)] {
        Close();
        if (call) call();
    };
    // Must be tested before the count goes up below, or no button would ever answer the back key.
    if (_buttonCount == 0) _onBack = press;

    // The first button sits 16 from the right edge; each further one moves left by a button's
    // width plus 10.
    const float x = -MARGIN - static_cast<float>(_buttonCount++) * (BUTTON_SIZE.x + BUTTON_GAP);
    PlainWidgets::AddButton(*_panel, std::move(name), Localize(text), press,
                            isMain ? "ui/button_green" : "ui/button_steel")
        .Place(Anchor::BOTTOM_RIGHT, {x, MARGIN}, BUTTON_SIZE);
}

void StandInCard::SetFootnote(std::string_view text) {
    Label& note = AddLettering(*_panel, "Footnote", Localize(text), 14);
    note.style.alignment = Anchor::LEFT;
    note.style.wrap = true;
    // The right inset clears exactly one button, so a footnote fits beside a single button only.
    note.Object().SpanWidth(0, MARGIN, BUTTON_SIZE.y, MARGIN + 4, MARGIN + BUTTON_SIZE.x + BUTTON_GAP);
}

void StandInCard::Close() {
    // Switching the object off triggers OnDisable, which ends the hold on the game.
    Object().SetActive(false);
    Object().Destroy();
}

void StandInCard::OnCreate() {
    _HoldGame();
    _panel->scale = {0.9f, 0.9f};
    // The opening runs on the real clock, since game time has just been stopped.
    TweenScale(*this, *_panel, {1, 1}, {.duration = OPENING_TIME, .ease = Ease::OUT_BACK, .clock = Clock::REAL});
}

void StandInCard::OnDisable() {
    // At 0 there is nothing to give back, and a game that stood still before the card opened stays
    // that way. The exchange makes sure the scale is restored only once.
    if (_heldScale != 0) Time::SetScale(std::exchange(_heldScale, 0));
}

void StandInCard::Update() {
    _HoldGame();
    // A card without buttons has no back action, hence the first test.
    if (_onBack && Input::instance->WasPressedFor(*this, Key::BACK)) _onBack();
}

/// Every frame, because what was already under way below may start the clock again.
void StandInCard::_HoldGame() {
    // Only a running clock is remembered. Opened at scale 1, the card holds 1 and sets 0; later
    // frames read 0 and leave the 1 alone. If something sets 0.5 meanwhile, that becomes the scale
    // to give back.
    if (Time::Scale() != 0) _heldScale = Time::Scale();
    Time::SetScale(0);
    Input::instance->CaptureKeys(this);
}

}  // namespace tarnholt
