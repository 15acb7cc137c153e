/*
 * Compares the texts that the game shows with the localization table. The texts come from two
 * sources that share one map: CollectContentTexts reads the definitions and the map's set names in
 * a running game, and TourWindows opens the gallery's windows and listens to their lookups.
 * CheckTranslations tests the table's form, then tours, and measures coverage last, when the map
 * is complete. Use is the way into the map; it drops texts without a word and keeps the first
 * place found.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "core/definitions/items.h"
#include "core/localization/localization_controller.h"
#include "core/localization/localization_table.h"
#include "core/utils/text.h"
#include "drive/check/check.h"
#include "drive/gallery/window_scenes.h"
#include "engine/platform/assets.h"
#include "ui/campaign/campaign_art.h"

namespace tarnholt {
namespace {

constexpr PixelSize TOUR_SIZE = {1280, 720};
/// The characters that a location's tile leaves off its name.
constexpr size_t LOCATION_PREFIX_LENGTH = 9;

/// Numbers, times and counts such as "x2" are shown as they are; a word has at least two letters in a row.
bool HasWord(std::string_view text) {
    // isalpha is undefined for negative values, which a plain char can have for bytes outside
    // ASCII, hence the cast.
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // Finds two letters side by side: "OK" is a word, "x2" and "5 m" are not.
    return std::adjacent_find(text.begin(), text.end(), [&](char a, char b) { return isLetter(a) && isLetter(b); }) !=
           text.end();
}

void Use(TextUses& texts, std::string_view text, std::string_view where) {
    // try_emplace leaves an existing entry alone, so a text found in the definitions keeps that
    // place when a window looks it up later.
    if (HasWord(text)) texts.try_emplace(std::string(text), where);
}

/// The definitions' texts that the windows, the chatter and the notifications show.
void CollectDefinitions(const Items& items, TextUses& texts) {
    const auto use = [&](std::string_view text, std::string_view kind, int id) {
        Use(texts, text, fmt::format("definitions: {} {}", kind, id));
    };
    for (const auto& unit : items.GetAllSceneItems()) {
        use(unit.name, "unit", unit.itemId);
        use(unit.description, "unit", unit.itemId);
    }
    for (const auto& booster : items.GetAllBoosterPackItems()) {
        use(booster.name, "booster", booster.itemId);
        use(booster.description, "booster", booster.itemId);
    }
    for (const auto& offer : items.GetAllShopItems()) {
        use(offer.name, "offer", offer.itemId);
        use(offer.description, "offer", offer.itemId);
        use(offer.centerText, "offer", offer.itemId);
    }
    for (const auto& resource : items.GetAllResourceItems()) use(resource.name, "resource", resource.itemId);
    for (const auto& catalog : items.GetAllMarketItems()) use(catalog.name, "catalog", catalog.itemId);
    for (const auto& boss : items.GetAllBossItems()) use(boss.name, "boss", boss.itemId);
    for (const auto& location : items.GetAllLocationItems()) {
        use(location.name, "location", location.itemId);
        // The shortened name is a text of its own and needs its own line in the table. The min
        // keeps substr from throwing on shorter names; they give an empty text, which Use drops.
        use(std::string_view(location.name).substr(std::min(LOCATION_PREFIX_LENGTH, location.name.size())),
            "location tile", location.itemId);
    }
    for (const auto& chatter : items.GetAllDialogueItems()) {
        for (const std::string& line : chatter.dialogues) use(line, "chatter", chatter.itemId);
    }
    for (const auto& notification : items.GetAllLocalNotificationItems()) {
        use(notification.name, "notification", notification.itemId);
        use(notification.description, "notification", notification.itemId);
    }
    for (const auto& game : items.GetAllOthersGameItems()) {
        // The text is collected with a space for each ^, so the table needs it in that form.
        use(Utils::ReplaceAll(game.description, "^", " "), "other game", game.itemId);
    }
}

/// The names of the map's sets of missions, which the game holds itself.
void CollectSetNames(TextUses& texts) {
    for (int set = 0; set < Campaign::SET_COUNT; ++set)
        Use(texts, Campaign::SetName(set), fmt::format("map set {}", set));
}

/// Opens every window that the gallery shows and keeps every text that they look up.
void TourWindows(const Options& options, TextUses& texts, Problems& problems) {
    std::string where;
    // The callback holds references to locals. It therefore reads the current place at each
    // lookup, and it must be removed before this function returns.
    LocalizationController::onLookUp = [&](std::string_view text) { Use(texts, text, where); };
    for (const WindowScene& scene : AllScenes()) {
        where = "window " + scene.name;
        // Each window gets a fresh game. The place is set before the game starts, so lookups
        // during the start are filed under this window too.
        Driver driver(SceneOptions(options, scene, TOUR_SIZE));
        try {
            // In the default language a text that the code has translated already is still its entry's own.
            OpenScene(driver, scene, 0);
        } catch (const DriveFailure& failure) {
            // Texts looked up before the failure stay in the map, and the tour goes on with the
            // next window.
            problems.push_back(fmt::format("{}: its texts were not all collected: {}", where, failure.what()));
        }
    }
    LocalizationController::onLookUp = nullptr;
}

/// The digits and the {placeholders} of a text, which every translation must keep.
std::vector<std::string> Fixtures(std::string_view text) {
    std::vector<std::string> fixtures;
    // Digits inside braces belong to the placeholder: "Win 10 of {0}" gives "10" and "{0}".
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        size_t end = at + 1;
        if (c == '{') {
            end = std::min(text.find('}', at) + 1, text.size());
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        } else {
            ++at;
            continue;
        }
        fixtures.emplace_back(text.substr(at, end - at));
        at = end;
    }
    // Sorting lets a translation put its numbers in another order, while a lost, changed or
    // repeated one still makes the lists differ.
    std::sort(fixtures.begin(), fixtures.end());
    return fixtures;
}

/// The table's lines as the game reads them: split at every comma, with no quoting.
void CheckTableShape(std::string_view table, Problems& problems) {
    const auto languages = LocalizationController::ShippedLanguages();
    std::vector<std::string> lines = Utils::Split(table, '\n');
    // A line break at the end of the table leaves one empty piece, which is no line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::vector<std::string> names;
    names.reserve(languages.size());
    for (const auto& language : languages) names.push_back(language.language);
    // Names and order must both match, because a column's number serves as the index of its
    // language.
    if (lines.empty() || Utils::Split(lines.front(), ',') != names) {
        problems.push_back(fmt::format("localization: the first line must be {}", fmt::join(names, ",")));
    }
    std::map<std::string, size_t> firstLines;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Utils::Split(lines[i], ',');
        const auto fail = [&](std::string_view problem) {
            problems.push_back(fmt::format("localization line {}: \"{}\" {}", i + 1, cells.front(), problem));
        };
        if (lines[i].find('\r') != std::string::npos) fail("ends in a carriage return");
        // With no quoting, a comma inside a text splits it and shows up as a cell too many; ^
        // stands for such a comma.
        if (cells.size() != languages.size()) fail(fmt::format("has {} cells, not {}", cells.size(), languages.size()));
        if (std::any_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); }))
            fail("has an empty cell");
        const std::string key = Utils::ToLower(Utils::ReplaceAll(cells.front(), "^", ","));
        if (!firstLines.try_emplace(key, i + 1).second) fail(fmt::format("repeats line {}", firstLines[key]));
        for (size_t column = 1; column < cells.size(); ++column) {
            if (Fixtures(cells[column]) != Fixtures(cells.front()))
                fail(fmt::format("loses or changes a number in {}", languages[column].language));
        }
    }
}

void CheckCoverage(std::string_view table, const TextUses& texts, Problems& problems) {
    const LocalizationTable translations(table);
    const auto languages = LocalizationController::ShippedLanguages();
    size_t covered = 0;
    for (const auto& [text, where] : texts) {
        // The table is read in any letter case, so a text such as "FUEL" would show the line of "Fuel" and its casing.
        if (const std::string* line = translations.Find(text, 0); line && *line != text) {
            // This does not end the text's check: it can be reported here and still count as
            // covered below.
            problems.push_back(
                fmt::format("{}: \"{}\" takes the translations of \"{}\", in another casing", where, text, *line));
        }
        std::vector<std::string> missing;
        // Column 0 holds the text itself, so the search for gaps starts at 1.
        for (size_t column = 1; column < languages.size(); ++column) {
            if (!translations.Find(text, static_cast<int>(column))) missing.push_back(languages[column].language);
        }
        if (missing.empty()) {
            ++covered;
        } else {
            problems.push_back(fmt::format("{}: \"{}\" has no {} translation", where, text, fmt::join(missing, ", ")));
        }
    }
    fmt::print("translations: {} of {} texts in every language\n", covered, texts.size());
}

}  // namespace

void CollectContentTexts(TextUses& texts) {
    CollectDefinitions(*Items::instance, texts);
    CollectSetNames(texts);
}

void CheckTranslations(const Options& options, std::string_view table, TextUses texts, Problems& problems) {
    CheckTableShape(table, problems);
    TourWindows(options, texts, problems);
    CheckCoverage(table, texts, problems);
}

}  // namespace tarnholt
