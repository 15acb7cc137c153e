/*
 * Builds the speech bubble in code and fills it from its options. UIController::ShowPopup hands
 * Build to Instantiate as the factory, then calls SetData on the result.
 */
#include "ui/framework/popup_component_ctrl.h"

#include "core/utils/scene_utils.h"
#include "ui/theme/controls.h"

namespace tarnholt {

PopupComponentCtrl& PopupComponentCtrl::Build(GameObject& root) {
    using namespace Theme;
    auto& popup = root.Add<PopupComponentCtrl>();
    root.Add<Blocker>();
    popup.Bubble = &SpeechBubble::AddTo(root);
    auto& column = root.Add<StackLayout>(StackLayout::Axis::COLUMN, 4.f);
    // The room for the tail is kept on all sides, because its direction is only known in SetData,
    // after the layout has been built.
    column.padding = Insets::All(SpeechBubble::TAIL + 10);
    column.fitWidth = column.fitHeight = true;

    popup.TitleText = &AddText(root, "TitleText", Sized(160, 20), "", INK_LABEL);
    GameObject& list = AddRow(root, "DataList", Sized(0, 0), 6);
    auto& row = *list.Get<StackLayout>();
    row.fitWidth = row.fitHeight = true;
    popup.DataList = &list.Add<DataListComponentCtrl>();
    return popup;
}

void PopupComponentCtrl::SetData(const PopupComponentOptions& data) {
    // UIController::HidePopup finds the popup to destroy through this handle.
    instance = this;
    TitleText->Object().SetActive(!data.title.empty());
    Utils::ChangeText(TitleText, data.title);
    Bubble->SetDirection(data.direction);
    DataList->SetData(data.listOptions);
    Object().SetWorldPosition(Vec2(data.position));
}

}  // namespace tarnholt
