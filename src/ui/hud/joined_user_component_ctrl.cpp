/*
 * Builds a coloured plate with a player's name on it and switches an optional ready mark, which a
 * new name turns off.
 */
#include "ui/hud/joined_user_component_ctrl.h"

#include "ui/framework/ui_behaviour.h"
#include "ui/theme/elements.h"

namespace tarnholt {

using namespace Theme;

JoinedUserComponentCtrl& JoinedUserComponentCtrl::AddTo(GameObject& object, Color color) {
    auto& self = object.Add<JoinedUserComponentCtrl>();
    AddPlate(object, "Plate", Fill(), color);
    self.NameText = &AddVerbatim(object, "NameText", Fill(10, 2, 10, 2), {}, NUMBER);
    self.NameText->Object().Add<PlayersText>();
    return self;
}

void JoinedUserComponentCtrl::SetName(const std::string& name) {
    NameText->SetText(name);
    SetReady(false);
}

void JoinedUserComponentCtrl::SetReady(bool isReady) {
    // AddTo leaves the label null, so without one assigned from outside this does nothing.
    if (ReadyLabel) ReadyLabel->SetActive(isReady);
}

}  // namespace tarnholt
