#include "ui/widgets/card_view.h"

#include <algorithm>

#include "ui/theme/elements.h"

namespace tarnholt {
namespace {

constexpr float NARROWEST_CAPTION = 0.65f;

}  // namespace

void CardView::SetSelected(bool isTrue) {
    Frame->SetSprite(isTrue ? "ui/card_selected" : "ui/card");
    if (!Caption) return;
    CaptionPlate->color = isTrue ? Theme::Palette::BRASS : Theme::Palette::CHARCOAL;
    Caption->color = isTrue ? Theme::Palette::INK : Theme::Palette::CREAM;
}

void CardView::SetLocked(bool isTrue) {
    Thumb->grey = isTrue;
    Thumb->color = Frame->color = isTrue ? Theme::Palette::DIMMED : WHITE;
    LockImage->SetActive(isTrue);
}

// A name that is too long even in the smallest lettering is set narrower, since a card has no room for a second line.
void CardView::Arrange() {
    if (!Caption) return;
    const float room = CaptionPlate->Object().Size().x - 4;
    if (room <= 0 || (room == _fittedWidth && Caption->Text() == _fittedCaption)) return;
    _fittedWidth = room;
    _fittedCaption = Caption->Text();

    const float needed = Caption->PreferredSize().x * Caption->style.minSize / Caption->style.size + 1;
    const float squeeze = std::clamp(room / needed, NARROWEST_CAPTION, 1.f);
    Theme::Sized(room / squeeze, CaptionPlate->Object().Size().y).ApplyTo(Caption->Object()).scale.x = squeeze;
}

void CardView::SetLevel(int level) {
    LevelPanel->SetActive(level > 0);
    LevelText->SetText(std::to_string(level));
}

}  // namespace tarnholt
