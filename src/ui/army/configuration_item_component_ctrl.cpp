/*
 * Shows one statistic of a unit or booster as a figure, a gain and a bar with two fillers. SetData
 * gets a Reading from ReadDuration or ReadUnit, hides the bar if the value is not positive, and
 * otherwise writes the rounded texts and animates both fillers to their shares of the top value.
 * The fillers' right anchors hold the current state of the bar, so each animation starts from
 * where the last one stood.
 */
#include "ui/army/configuration_item_component_ctrl.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/definitions/items.h"
#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "core/utils/item_rules.h"
#include "engine/time/tween.h"
#include "ui/theme/elements.h"

namespace tarnholt {
namespace {

using Data::StatType;

constexpr float RANGE_SHOWN_TIMES = 10;
constexpr float GROWTH_TIME = 0.25f;
constexpr int SEGMENTS = 8;

/// A statistic at the player's level, at the next and at the top. All are 0 where it does not apply.
struct Reading {
    float value = 0;
    float next = 0;
    float top = 0;
};

Reading ReadDuration(int boosterId) {
    const Data::BoosterPackItemData* booster = Items::instance->GetBoosterPackItem(boosterId);
    if (!booster) return {};
    const float value = booster->GetLevelDuration();
    // The duration grows by equal steps. From 10 to 30 with a top level of 10, each level would
    // add 2.
    const float step = (booster->durationMax - booster->duration) / Data::BoosterPackItemData::TOP_LEVEL;
    // At the top level the next value passes the maximum; SetData and Share cut it back.
    return {value, value + step, booster->durationMax};
}

Reading ReadUnit(int unitId, StatType type) {
    const Data::SceneItemData* unit = Items::instance->GetSceneItemById(unitId);
    if (!unit) return {};
    const auto at = [&](int level) { return Utils::GetLevelItemValue(*unit, level, false, type); };
    const int level = LocalStore::instance->GetItemLevel(unitId);
    // The top level is taken to be the number of entries in the unit level table.
    return {at(level), at(level + 1), at(static_cast<int>(Items::instance->GetUnitLevels().size()))};
}

/// The figure as the player reads it, with fewer decimals the larger it is.
float Rounded(float value, StatType type) {
    // A range of 2.57 is shown as 25: ten times the value, rounded down.
    if (type == StatType::RANGE) return std::floor(value * RANGE_SHOWN_TIMES);
    // So 3.456 becomes 3.46, 45.67 becomes 45.7 and 123.4 becomes 123.
    const float steps = value < 10 ? 100.f : value < 100 ? 10.f : 1.f;
    return std::round(value * steps) / steps;
}

// Without a positive top the bar counts as full, which also avoids dividing by zero.
float Share(float value, float top) { return top > 0 ? std::clamp(value / top, 0.f, 1.f) : 1; }

GameObject& AddFiller(GameObject& track, std::string name, Color color) {
    Image& filler = Theme::AddImage(track, std::move(name), Theme::Fill(), "ui/bar_fill", Image::Mode::SLICED);
    filler.border = 5;
    filler.color = color;
    // The filler starts with no width. SetData moves this anchor, from 0 for empty to 1 for the
    // full track.
    filler.Object().anchorMax.x = 0;
    return filler.Object();
}

}  // namespace

ConfigurationItemComponentCtrl& ConfigurationItemComponentCtrl::Build(GameObject& root, std::string caption,
                                                                      std::string_view icon) {
    using namespace Theme;
    auto& bar = root.Add<ConfigurationItemComponentCtrl>();
    AddImage(root, "Icon", Left(0, 0, 26, 26), icon);
    AddText(root, "Caption", Left(30, 0, 68, 22), std::move(caption), INK_LABEL.Sized(14).Left());

    GameObject& groove = AddPlate(root, "Groove", MiddleBand(0, 19, 104, 74), Color::Hex(0x221d1b)).Object();
    bar.ProgressBar = &AddGroup(groove, "ProgressBar", Fill(2));
    // Both fillers start at the left and overlap. The green one goes in first and the brass one
    // over it, so that only the next level's part shows green.
    bar.ProgressFillerNextLevel = &AddFiller(*bar.ProgressBar, "ProgressFillerNextLevel", Palette::GREEN);
    bar.ProgressFiller = &AddFiller(*bar.ProgressBar, "ProgressFiller", Palette::BRASS);
    // Seven marks, at 1/8 to 7/8, split the bar into eight parts; the ends need none.
    for (int mark = 1; mark < SEGMENTS; ++mark) {
        const float x = static_cast<float>(mark) / SEGMENTS;
        AddSolid(*bar.ProgressBar, "Mark", Theme::Share({x, 0}, {x, 1}, {-0.5f, 0, -0.5f, 0}),
                 Palette::INK.WithAlpha(0.4f));
    }

    bar.ValueText = &AddVerbatim(root, "ValueText", Right(33, 0, 34, 24), "", INK_LABEL.Sized(16).Right());
    bar.GainText =
        &AddVerbatim(root, "GainText", Right(0, 0, 30, 24), "", INK_LABEL.Sized(13).Tinted(Palette::DARK_GREEN).Left());
    return bar;
}

void ConfigurationItemComponentCtrl::SetData(int itemId, Type type) {
    const Reading stat = type == Type::DURATION ? ReadDuration(itemId) : ReadUnit(itemId, type);
    Object().SetActive(stat.value > 0);
    if (stat.value <= 0) return;

    const float shown = Rounded(stat.value, type);
    // The gain is the difference of the rounded figures, so it agrees with what the player will
    // read: 45.67 growing to 48.21 shows 45.7 and +2.5. At the top level it is 0 and its text
    // stays empty.
    const float gain = Rounded(std::min(stat.next, stat.top), type) - shown;
    ValueText->SetText(LocalizeDecimal(fmt::format("{:g}", shown)));
    GainText->SetText(gain > 0 ? LocalizeDecimal(fmt::format("+{:.3g}", gain)) : "");

    // In both pairs x belongs to the brass filler and y to the green one.
    const Vec2 from{ProgressFiller->anchorMax.x, ProgressFillerNextLevel->anchorMax.x};
    const Vec2 to{Share(stat.value, stat.top), Share(stat.next, stat.top)};
    const auto fill = [this, from, to](float t) {
        ProgressFiller->anchorMax.x = Lerp(from.x, to.x, t);
        ProgressFillerNextLevel->anchorMax.x = Lerp(from.y, to.y, t);
    };
    // The old animation must stop first, or two of them would write the same anchors.
    _growth.Stop();
    _growth = Tween(*this, {.duration = GROWTH_TIME, .ease = Ease::OUT_CUBIC, .clock = Clock::REAL}, fill);
    // If no tween is running after the call, the bar jumps to its end state instead of keeping its
    // old widths.
    if (!_growth.IsRunning()) fill(1);
}

}  // namespace tarnholt
