/*
 * Fills the profile from the local store and writes the choices back on OK. SetOptions builds one
 * row per avatar id, and the row that matches the stored avatar selects itself through the same
 * path as a click. The window remembers the selected row, so that it can clear the old mark when
 * another is chosen.
 */
#include "ui/profile/profile_window_ctrl.h"

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "services/analytics/analytics_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/widgets/card_view.h"

namespace tarnholt {

void AvatarItemButtonCtrl::SetData(const UIBehaviourOptions& data) {
    itemId = data.id;
    SetSelected(false);
    if (const Data::SceneItemData* unit = Items::instance->GetSceneItemById(itemId)) {
        Thumb->sprite = UIController::GetSpriteByName(unit->renderData.avatar);
    }
    // Has to come after the sprite is set, because the window copies it from the thumb into the
    // portrait.
    if (itemId == LocalStore::instance->avatar()) OnClickThis();
}

void AvatarItemButtonCtrl::SetSelected(bool isTrue) {
    isSelected = isTrue;
    TickMark->SetActive(isTrue);
    Card->SetSelected(isTrue);
}

void AvatarItemButtonCtrl::OnClickThis() { Object().GetInParent<ProfileWindowCtrl>()->OnClickAvatarItemButton(*this); }

void ProfileWindowCtrl::SetOptions(WindowOptions newOptions) {
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    Utils::ChangeText(RankText, std::to_string(LocalStore::instance->currentRank()));
    NicknameInputField->SetText(LocalStore::instance->nickname());

    // Forgets the row from the last showing before the list is cleared. The portrait stays empty
    // until a row is selected.
    _selectedAvatar = nullptr;
    Portrait->sprite = nullptr;
    DataListComponentOptions rows(AvatarItem);
    for (const int avatarId : Data::AvatarIDs::ALL) rows.Add(avatarId);
    AvatarItemsDataList->Clear();
    AvatarItemsDataList->SetData(rows);
}

void ProfileWindowCtrl::OnClickAvatarItemButton(AvatarItemButtonCtrl& row) {
    // Clicking the selected row again clears and sets its mark, so it stays selected.
    if (_selectedAvatar) _selectedAvatar->SetSelected(false);
    _selectedAvatar = &row;
    row.SetSelected(true);
    Portrait->sprite = row.Thumb->sprite;
}

void ProfileWindowCtrl::OnClickOKButton() {
    std::string nickname = NicknameInputField->Text();
    // An empty nickname stops everything: the avatar is not stored either, and the window stays
    // open.
    if (nickname.empty()) return;
    LocalStore::instance->SetNickname(std::move(nickname));
    if (_selectedAvatar) LocalStore::instance->SetAvatar(_selectedAvatar->itemId);
    AnalyticsController::Track("nickname_change");
    OnClickHomeButton();
}

}  // namespace tarnholt
