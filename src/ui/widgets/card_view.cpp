#include "ui/widgets/card_view.h"

#include "ui/theme/elements.h"

namespace tarnholt {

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

void CardView::SetLevel(int level) {
    LevelPanel->SetActive(level > 0);
    LevelText->SetText(std::to_string(level));
}

}  // namespace tarnholt
