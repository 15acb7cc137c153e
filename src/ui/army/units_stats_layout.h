#pragma once

#include "ui/theme/spot.h"

namespace tarnholt {
class UnitsStatsComponentCtrl;
}

/// The pieces of a stats panel, which each window arranges in its own way. They become children of the panel's object.
namespace tarnholt::StatsLayout {

/// The height that the row of cards needs.
constexpr float CARD_ROW_HEIGHT = 96;

UnitsStatsComponentCtrl& AddPanel(GameObject& parent, const Theme::Spot& spot);
void AddCardRow(UnitsStatsComponentCtrl& panel, const Theme::Spot& spot);
/// A framed landscape for the selected unit to stand in.
void AddPreview(UnitsStatsComponentCtrl& panel, const Theme::Spot& spot);
/// The paper with the figures on the left and the action button on the right; at least 480 x 230.
void AddWideSheet(UnitsStatsComponentCtrl& panel, const Theme::Spot& spot);
/// The paper with the action button below the figures; at least 320 x 280.
void AddTallSheet(UnitsStatsComponentCtrl& panel, const Theme::Spot& spot);

}  // namespace tarnholt::StatsLayout
