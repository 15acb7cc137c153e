/*
 * Builds and fills the tile of one location. SetData looks the location up and shows it as open or
 * locked: an open one has a bright picture and a green name panel, a locked one a dimmed picture
 * and a padlock. A click passes the location's id to the map window above the tile, which decides
 * what follows.
 */
#include "ui/campaign/location_item_ctrl.h"

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "ui/campaign/campaign_art.h"
#include "ui/campaign/map_row_fit.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"

namespace tarnholt {
namespace {

/// A location's name begins like "Front 1: ".
constexpr size_t NAME_PREFIX_LENGTH = 9;
constexpr int TILES_IN_VIEW = 4;

}  // namespace

using namespace Theme;

LocationItemCtrl& LocationItemCtrl::Build(GameObject& root) {
    auto& tile = root.Add<LocationItemCtrl>();
    root.Add<MapRowFit>(TILES_IN_VIEW);
    GameObject& face = *MakeButton(root).OnClick(tile, &LocationItemCtrl::OnClickThis).Face;
    AddPanel(face, "Frame", Fill(-6), Material::PAPER);
    // The bottom inset of 54 leaves room for the name panel, 48 high and 2 from the edge, and a
    // gap of 4.
    tile.Thumb = &Campaign::AddPicture(face, "Thumb", Fill(3, 3, 3, 54));
    tile.LockImage = &AddImage(tile.Thumb->Object(), "LockImage", Bottom(0, 10, 52, 52), "icons/lock").Object();

    GameObject& plate = AddPanel(face, "NamePanel", BottomBand(2, 48, 2, 2), Material::INSET);
    tile.NamePanelButtonBG =
        &AddImage(plate, "NamePanelButtonBG", Fill(), "ui/button_green", Image::Mode::SLICED).Object();
    tile.NameText = &AddText(plate, "NameText", Fill(12, 5, 12, 7), {}, HEADING.Sized(18).Wrapped());
    return tile;
}

void LocationItemCtrl::SetData(const UIBehaviourOptions& data) {
    itemId = data.id;
    const Data::LocationItemData* location = Items::instance->GetLocationItem(itemId);
    // An unknown id leaves the tile's look unchanged.
    if (!location) return;
    const bool isUnlocked = LocalStore::instance->IsLocationUnlocked(itemId);
    // "Front 1: Valley" becomes "Valley". The minimum matters for names shorter than the prefix,
    // where substr would throw; they come out empty.
    Utils::ChangeText(NameText, location->name.substr(std::min(NAME_PREFIX_LENGTH, location->name.size())));
    Thumb->sprite = UIController::GetSpriteByName(location->thumb);
    Thumb->color = isUnlocked ? WHITE : Color{0.75f, 0.75f, 0.75f, 1};
    NamePanelButtonBG->SetActive(isUnlocked);
    LockImage->SetActive(!isUnlocked);
}

// The tile must sit inside a MissionsWindowCtrl. The click is passed on for locked locations too.
void LocationItemCtrl::OnClickThis() { Object().GetInParent<MissionsWindowCtrl>()->OnClickLocationItem(itemId); }

}  // namespace tarnholt
