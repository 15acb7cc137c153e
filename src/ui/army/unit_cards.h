#pragma once

#include <string>
#include <vector>

#include "ui/framework/data_list_component_ctrl.h"
#include "ui/theme/spot.h"

/// What the cards of units, and the lists of them, have in common.
namespace tarnholt {

class CardView;

namespace Data {
struct SceneItemData;
}

/// The picture and name of a unit, with the padlock while it is locked and the "new" mark while it can be hired.
void ShowUnit(CardView& card, const Data::SceneItemData& unit);
/// The unit's level, and the mark that it can be upgraded; or neither.
void ShowProgress(CardView& card, int unitId, bool isShown = true);

/// Puts the soldier back into a deck that has become empty.
void KeepDeckManned();

/// Shows these rows and no others, in this order.
void ShowOnly(DataListComponentCtrl& list, const DataListComponentOptions& rows);

/// The empty place of a card.
GameObject& AddVacancy(GameObject& parent, std::string name);
/// The tick on a card that is chosen; hidden at first.
GameObject& AddTick(CardView& card);
/// A grid whose cards are as large as lets all of them be seen. It scrolls when they would become too small.
DataListComponentCtrl& AddCardGrid(GameObject& parent, std::string name, const Theme::Spot& spot);

}  // namespace tarnholt
