/*
 * Builds and drives one card of the item bar, which shows an item's price and whether it can be
 * used now. SetData binds the card to an item and leaves it inactive until RefreshState compares
 * it with the battle. A tap or the start of a drag goes through OnClickThis to the HUD window.
 * Preparing an item blocks the card while Update drains its dial, and the end of that wait
 * refreshes the state again.
 */
#include "ui/hud/item_button_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "services/analytics/analytics_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/theme/controls.h"

namespace tarnholt {

using namespace Theme;

namespace {

constexpr float INACTIVE_ALPHA = 0.3f;
// Used both for an inactive card and for a selected one; the alpha and the frame tell the two
// apart.
constexpr float SUNK = -8;

}  // namespace

ItemButtonCtrl& ItemButtonCtrl::Build(GameObject& root) {
    root.size = SIZE;
    auto& self = root.Add<ItemButtonCtrl>();
    DefaultButtonCtrl& button = MakeButton(root);
    button.OnClick(self, [&self] {
        // A drag has already called OnClickThis when it began, so the click that ends it must not
        // order a second time.
        if (!self._isDragged) self.OnClickThis();
    });

    GameObject& card = AddGroup(*button.Face, "Container");
    self.Container = &card;
    AddImage(card, "Card", Fill(), "ui/card", Image::Mode::SLICED);
    self.Thumb = &AddImage(card, "Thumb", Fill(4.5f, 4.5f, 31, 5.5f), {}, Image::Mode::COVER);
    self.Thumb->focus = {0.4f, 1};
    AddImage(card, "PricePlate", RightBand(4, 28, 4, 5), "hud/price_plate", Image::Mode::STRETCH);
    self.PriceIcon = &AddImage(card, "PriceIcon", TopRight(8, 6, 20, 20));
    self.PriceText = &AddVerbatim(card, "PriceText", TopRight(3, 25, 30, 20), {}, NUMBER.Sized(16));
    self.DragNDropPanel = &AddImage(card, "DragNDropPanel", TopLeft(1, 1, 20, 20), "hud/drag_mark").Object();
    self.SelectedFrame = &AddImage(card, "SelectedFrame", Fill(), "hud/selected_frame", Image::Mode::SLICED).Object();

    // These two explain why the card has faded, so they do not fade with it.
    self.ProgressFiller = &AddImage(*button.Face, "ProgressFiller", Left(13, -6, 30, 30), "hud/prepare_dial");
    self.ProgressFiller->fill = Image::Fill::RADIAL;
    self.MaxLabel = AddTag(*button.Face, "MaxLabel", Top(0, 2, 48, 20), "MAX", Palette::RED).Object().Parent();
    self.MaxLabel->SetActive(false);
    return self;
}

void ItemButtonCtrl::SetData(int newItemId) {
    itemId = newItemId;
    Init();
}

void ItemButtonCtrl::Init() {
    _itemData = Items::instance->GetSceneItemById(itemId);
    // An unknown id leaves the card looking as it did. The data pointer is then null, which
    // RefreshState and StartProgressForPrepare check for.
    if (!_itemData) return;
    const Data::CostData& price = _itemData->cost;
    Thumb->sprite = UIController::GetSpriteByName(_itemData->renderData.thumbName);
    // Any cost type other than rage gets the courage icon.
    PriceIcon->SetSprite(price.costType == Data::ResourceIDs::RAGE ? "rage_points_icon" : "courage_points_icon");
    PriceText->SetText(std::to_string(price.cost));
    PriceText->color = UIController::instance->GetResourceColor(price.costType);
    DragNDropPanel->SetActive(IsDragItem());
    StopProgressForPrepare();
    ChangeState(false);
}

bool ItemButtonCtrl::IsDragItem() const { return _itemData && _itemData->dragAndDrop; }

void ItemButtonCtrl::RefreshState() {
    if (!_itemData) return;
    const SceneController& battle = *SceneController::instance;
    const bool isAtLimit = battle.IsMaxCountReached(itemId);
    const bool isUsable =
        battle.IsCostAvailable(_itemData->cost.costType, _itemData->cost.cost) && !_progressStarted && !isAtLimit;
    // ChangeState also clears the selection and resets the height, so it runs only on a real
    // change.
    if (isUsable != isActive) ChangeState(isUsable);
    // Follows the battle's own choice, so selecting another item releases this card at its next
    // refresh. While this item stays selected, each refresh raises OnStartDrag again, and
    // listeners must cope with repeats.
    if (isActive && IsDragItem()) PressForDragAndDrop(battle.GetReadyDropUnit() == itemId);
    MaxLabel->SetActive(isAtLimit);
}

void ItemButtonCtrl::ChangeState(bool active) {
    isActive = active;
    Container->alpha = active ? 1 : INACTIVE_ALPHA;
    Container->position.y = active ? 0 : SUNK;
    SelectedFrame->SetActive(false);
}

void ItemButtonCtrl::PressForDragAndDrop(bool pressed) {
    Container->position.y = pressed ? SUNK : 0;
    SelectedFrame->SetActive(pressed);
    if (pressed) OnStartDrag.Raise();
}

void ItemButtonCtrl::OnClickThis() {
    if (!isActive || _progressStarted) return;
    GameOverlayWindowCtrl::instance->OnClickItemButton(*this);
    // Only taps that got past the check above are tracked, and an item without an event name is
    // not tracked at all.
    if (!_itemData->analyticsEventName.empty()) AnalyticsController::Track(_itemData->analyticsEventName);
}

/// The camera's controller follows the finger from where it leaves the bar.
bool ItemButtonCtrl::OnBeginDrag(const PointerEvent&) {
    // Other items refuse the drag, which leaves them to the ordinary click.
    _isDragged = IsDragItem();
    if (_isDragged) OnClickThis();
    return _isDragged;
}

void ItemButtonCtrl::StartProgressForPrepare() {
    if (!_itemData) return;
    _progressDuration = _itemData->prepareTime;
    _progressStartTime = Time::Now();
    _progressStarted = true;
    ProgressFiller->fillAmount = 1;
    ProgressFiller->Object().SetActive(true);
    // The flag set above makes the card unusable, so this refresh fades it even if the item is
    // affordable.
    RefreshState();
}

// Leaves the card's state alone, so the caller has to settle it: Init deactivates the card, and
// _AdvanceProgress refreshes it.
void ItemButtonCtrl::StopProgressForPrepare() {
    _progressStarted = false;
    ProgressFiller->Object().SetActive(false);
}

void ItemButtonCtrl::Update() {
    if (_progressStarted) _AdvanceProgress();
}

void ItemButtonCtrl::_AdvanceProgress() {
    const auto elapsed = static_cast<float>(Time::Now() - _progressStartTime);
    // With a prepare time of 8, an elapsed 2 leaves the dial at 0.75. A prepare time of 0 fails
    // this test at once, so the division is never reached with zero.
    if (elapsed < _progressDuration) {
        ProgressFiller->fillAmount = 1 - elapsed / _progressDuration;
        return;
    }
    // The flag must be cleared before the refresh, which would otherwise still count the item as
    // being prepared and keep the card faded.
    StopProgressForPrepare();
    RefreshState();
}

}  // namespace tarnholt
