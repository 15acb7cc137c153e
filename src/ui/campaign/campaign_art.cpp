/*
 * Maps mission sets and bosses to their pictures and place names, and builds the framed pictures
 * and ribbons that campaign views use. A set's number is its index from 0 in the name table and
 * also part of its sprite's name. Bosses have no pictures of their own here: they borrow those of
 * chosen sets.
 */
#include "ui/campaign/campaign_art.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/definitions/items.h"
#include "engine/render/sprite.h"

namespace tarnholt::Campaign {
namespace {

constexpr std::array<std::string_view, SET_COUNT> SET_NAMES{
    "The Old Mill",    "Harrow Farm",      "Broken Bridge",  "Poppy Ridge",    "Balloon Hill",    "Railway Halt",
    "The Abbey",       "The Sawmill",      "Hunter's Tower", "Ember Castle",   "The Frozen Gate", "Cable Station",
    "The Viaduct",     "Lonely Monastery", "Widow's Peak",   "The Town Gate",  "Clock Square",    "The Gasworks",
    "The Fairground",  "The Cathedral",    "The Last Oasis", "Fallen Columns", "The Oil Field",   "Sandstorm Fort",
    "The Golden Dome", "Gull Light",       "Wreckers' Bay",  "The Dockyard",   "Airship Mast",    "The Foundry",
    "The Great Gun",   "Ironmouth Citadel"};

/// In the order of the boss catalog.
constexpr std::array BOSS_SETS{6, 9, 10, 17, 23, 31};

bool IsSet(int set) { return set >= 0 && set < SET_COUNT; }

}  // namespace

const Sprite* SetPicture(int set) {
    // The number is padded to two digits: set 7 loads "map/set_07".
    return IsSet(set) ? &SpriteLibrary::instance->Get(fmt::format("map/set_{:02}", set)) : nullptr;
}

std::string_view SetName(int set) { return IsSet(set) ? SET_NAMES[set] : std::string_view(); }

const Sprite* BossPicture(int bossId) {
    // The boss's place in the catalog picks the set: the third boss has place 2 and gets set 10.
    // The remainder keeps the index in range when the catalog outgrows the table, and an unknown
    // id, whose place is the catalog's size, still gets a picture.
    const std::vector<int> bosses = Items::instance->GetCatalog(Data::CatalogIDs::BOSSES);
    const auto place = static_cast<size_t>(std::ranges::find(bosses, bossId) - bosses.begin());
    return SetPicture(BOSS_SETS[place % BOSS_SETS.size()]);
}

Image& AddPicture(GameObject& parent, std::string name, const Theme::Spot& spot) {
    GameObject& line = Theme::AddSolid(parent, name + "Frame", spot, Theme::Palette::INK).Object();
    // The inset of 2 leaves the solid behind visible as the ink line.
    Image& picture = Theme::AddImage(line, std::move(name), Theme::Fill(2), {}, Image::Mode::COVER);
    picture.focus = {0.5f, 0.4f};
    return picture;
}

GameObject& AddRibbon(GameObject& parent, const Theme::Spot& spot) {
    return Theme::AddImage(parent, "Ribbon", spot, "campaign/heading_ribbon", Image::Mode::STRETCH).Object();
}

}  // namespace tarnholt::Campaign
