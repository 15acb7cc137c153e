#pragma once

#include "ui/framework/closable_window_ctrl.h"
#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

class CardView;
class Image;
class Label;
class TextField;

/// One avatar of the profile's list.
class AvatarItemButtonCtrl : public UIBehaviour {
public:
    static AvatarItemButtonCtrl& Build(GameObject& root);

    /// The unit whose face it shows.
    int itemId = 0;
    bool isSelected = false;
    CardView* Card = nullptr;
    Image* Thumb = nullptr;
    GameObject* TickMark = nullptr;

    void SetData(const UIBehaviourOptions& data) override;
    void SetSelected(bool isTrue);
    void OnClickThis();
};

/// The player's service record, where they choose a nickname and an avatar. Nothing is stored until they confirm.
class ProfileWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<ProfileWindowCtrl> instance;
    static ProfileWindowCtrl& Build(GameObject& root);

    Label* RankText = nullptr;
    TextField* NicknameInputField = nullptr;
    /// The selected avatar, large.
    Image* Portrait = nullptr;
    DataListComponentCtrl* AvatarItemsDataList = nullptr;
    RowTemplate AvatarItem;

    void SetOptions(WindowOptions newOptions) override;
    void OnClickAvatarItemButton(AvatarItemButtonCtrl& row);
    void OnClickOKButton();

private:
    Handle<AvatarItemButtonCtrl> _selectedAvatar;
};

}  // namespace tarnholt
