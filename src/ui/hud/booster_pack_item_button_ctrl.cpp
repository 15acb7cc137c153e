/*
 * Draws a booster button with a countdown of its own and carries it from the click to the end of
 * the effect. A click opens the purchase window, whose callback asks the battle to drop the
 * booster, and the battle's callback in turn starts the clock. From then on each frame lowers the
 * remaining time and redraws it until it runs out. Init() has to come before that, since it
 * fetches the data that the start needs.
 */
#include "ui/hud/booster_pack_item_button_ctrl.h"

#include <fmt/core.h>

#include <cmath>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"

namespace tarnholt {

using namespace Theme;

BoosterPackItemButtonCtrl& BoosterPackItemButtonCtrl::AddTo(GameObject& parent, int boosterId) {
    DefaultButtonCtrl& button = AddIconButton(parent, "BoosterPackItemButton_" + std::to_string(boosterId),
                                              Sized(TOUCH_TARGET, TOUCH_TARGET), "booster_attack_icon");
    if (const auto* booster = Items::instance->GetBoosterPackItem(boosterId)) {
        button.Icon->sprite = UIController::GetSpriteByName(booster->spriteName);
    }
    auto& self = button.Object().Add<BoosterPackItemButtonCtrl>();
    button.OnClick(self, &BoosterPackItemButtonCtrl::OnClickThis);
    self.id = boosterId;
    self.Glow = &AddImage(*button.Face, "Glow", Fill(), "hud/selected_frame", Image::Mode::SLICED).Object();
    self.Text = &AddVerbatim(*button.Face, "Text", BottomBand(0, 16), {}, LABEL.Sized(12));
    self.DisableOverlay = &AddPlate(*button.Face, "DisableOverlay", Fill(), Palette::SHADE).Object();
    self.LockImage = &AddImage(*button.Face, "LockImage", Fill(8), "icons/lock").Object();
    self.SetLocked(false);
    return self;
}

void BoosterPackItemButtonCtrl::Init() {
    _boosterPackItemData = Items::instance->GetBoosterPackItem(id);
    StopUsingBoosterPack();
}

void BoosterPackItemButtonCtrl::RefreshText() {
    if (!_startedUsingBoosterPack) return;
    // The last frame can take the time below zero, so it is held at 0 and the label ends on 00:00.
    // A remaining time of 75.4 rounds to 75 and reads 01:15.
    const int seconds = ToInt(std::round(std::max(_remainingTime, 0.f)));
    Text->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void BoosterPackItemButtonCtrl::OnClickThis() {
    UIController::instance->ShowBoosterPackPurchaseWindow(id, [self = Handle<BoosterPackItemButtonCtrl>(this)] {
        if (self) SceneController::instance->DropBoosterPacks(self->id, [self] { self->StartUsingBoosterPack(); });
    });
}

// Without the data from Init() nothing starts. A second start sets the clock back to the full
// duration and does not add to it.
void BoosterPackItemButtonCtrl::StartUsingBoosterPack() {
    if (!_boosterPackItemData) return;
    _startedUsingBoosterPack = true;
    _remainingTime = _boosterPackItemData->GetLevelDuration();
    Glow->SetActive(true);
    RefreshText();
}

void BoosterPackItemButtonCtrl::StopUsingBoosterPack() {
    _startedUsingBoosterPack = false;
    Glow->SetActive(false);
}

void BoosterPackItemButtonCtrl::SetLocked(bool isTrue) {
    isLocked = isTrue;
    LockImage->SetActive(isTrue);
    DisableOverlay->SetActive(isTrue);
}

void BoosterPackItemButtonCtrl::Update() {
    if (!_startedUsingBoosterPack) return;
    _remainingTime -= Time::Delta();
    // The text is drawn before the stop, because RefreshText() does nothing once the flag is down.
    RefreshText();
    if (_remainingTime <= 0) StopUsingBoosterPack();
}

}  // namespace tarnholt
