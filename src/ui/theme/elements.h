#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/theme/spot.h"
#include "ui/theme/style.h"

namespace tarnholt {
class CountDownTimerCtrl;
class ProgressPanelCtrl;
class ResourceItemCtrl;
class ResourcePanelCtrl;
}  // namespace tarnholt

/// The pieces that every window is built from. An Add function makes a named child at a spot of its parent; a Make
/// function dresses an object that exists, such as the root of a row's template.
namespace tarnholt::Theme {

/// Steel frames things, paper carries reading, canvas is secondary, and an inset is a dark well for numbers and lists.
enum class Material { STEEL, PAPER, CANVAS, INSET };

GameObject& AddGroup(GameObject& parent, std::string name, const Spot& spot = Fill());
/// Their children are lined up around `alignment`, and keep their own sizes.
GameObject& AddRow(GameObject& parent, std::string name, const Spot& spot, float gap = MARGIN,
                   Vec2 alignment = Anchor::CENTER);
GameObject& AddColumn(GameObject& parent, std::string name, const Spot& spot, float gap = MARGIN,
                      Vec2 alignment = Anchor::CENTER);
/// With 0 columns it takes as many as fit.
GameObject& AddGrid(GameObject& parent, std::string name, const Spot& spot, Vec2 cell, float gap = MARGIN,
                    int columns = 0);

GameObject& AddPanel(GameObject& parent, std::string name, const Spot& spot, Material material = Material::STEEL);
/// An empty sprite name leaves the picture to be set later.
Image& AddImage(GameObject& parent, std::string name, const Spot& spot, std::string_view sprite = {},
                Image::Mode mode = Image::Mode::FIT);
Image& AddSolid(GameObject& parent, std::string name, const Spot& spot, Color color);
/// A small rounded plate of one colour with an ink edge.
Image& AddPlate(GameObject& parent, std::string name, const Spot& spot, Color color);
/// Slowly turning light behind a prize.
Image& AddRays(GameObject& parent, std::string name, const Spot& spot, Color color = Palette::BRASS);

/// Translated; change it with Utils::ChangeText.
Label& AddText(GameObject& parent, std::string name, const Spot& spot, std::string text = {},
               const Lettering& lettering = LABEL);
/// Never translated: numbers, names, and texts that are composed from translated pieces.
Label& AddVerbatim(GameObject& parent, std::string name, const Spot& spot, std::string text = {},
                   const Lettering& lettering = NUMBER);
/// Translated text on a plate, such as "LEVEL 3" or "NEW". The plate, which has the name, is the label's parent.
Label& AddTag(GameObject& parent, std::string name, const Spot& spot, std::string text, Color color = Palette::OLIVE);

/// A bar in a dark groove, with a label over it. It may stretch.
ProgressPanelCtrl& AddBar(GameObject& parent, std::string name, const Spot& spot, Color color = Palette::BRASS);
CountDownTimerCtrl& AddCountdown(GameObject& parent, std::string name, const Spot& spot,
                                 const Lettering& lettering = NUMBER);
/// An icon and a count, centred in the spot, whose height is the icon's. With a width of 0 the chip takes what it
/// needs, as in a row.
ResourceItemCtrl& AddChip(GameObject& parent, std::string name, const Spot& spot);
/// A filled chip on a dark plate, for a row of rewards.
ResourceItemCtrl& AddRewardChip(GameObject& row, int itemId, int count, float height = 32);
/// The live counter of coins, cash or fuel, as in the chrome; about 120 x 36.
ResourcePanelCtrl& AddResourcePanel(GameObject& parent, std::string name, const Spot& spot, int resourceItemId);

/// Endless motion on real time: `apply` gets the share of the period.
void MakeLoop(GameObject& object, float period, std::function<void(float)> apply);
/// Two such motions, about the object's pivot: swelling by a share, and turning clockwise.
void MakePulse(GameObject& object, float swell = 0.08f, float period = 1.1f);
void MakeSpin(GameObject& object, float period);

}  // namespace tarnholt::Theme
