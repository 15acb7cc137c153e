/*
 * Runs a drive script: each line is split into words, matched against a table of commands by name
 * and argument count, and carried out on the Driver. A step fails by throwing, and RunScript stops
 * at the first line that does, printing its place. Nothing is carried from line to line here; that
 * state lives in the driver and the game. Commands that touch a game singleton directly call
 * driver.Game() first, and that order has to be kept.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/visible.h"
#include "engine/base/content_error.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace tarnholt {
namespace {

using Words = std::vector<std::string>;

constexpr double DEFAULT_PATIENCE = 30;
constexpr std::string_view OPTIONS_LINE = "# options:";

/// Words keep their quotes, which tell a label's text from a name.
Words SplitWords(const std::string& line) {
    // There is one word from the start, so back() is valid throughout; if the last one stays empty
    // it is dropped at the end.
    Words words(1);
    bool quoted = false;
    for (const char letter : line) {
        // Toggled before the tests below, so a closing quote is seen as unquoted, and is kept
        // because it is no space. The line tap "Play #2" # go gives tap and "Play #2", quotes
        // included: the first # is text, the second starts a comment.
        quoted ^= letter == '"';
        if (!quoted && letter == '#') break;
        // The cast is needed for bytes above 127, since isspace is undefined for a negative char.
        if (quoted || !std::isspace(static_cast<unsigned char>(letter))) {
            words.back() += letter;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (quoted) throw DriveFailure("a quote is not closed");
    if (words.back().empty()) words.pop_back();
    return words;
}

// Expects a quoted word to end with its closing quote. "Play" in quotes has 6 characters, and the
// 4 after the first are kept.
std::string Unquoted(const std::string& word) { return word.starts_with('"') ? word.substr(1, word.size() - 2) : word; }

// Gives a value only if the whole word is a number that fits T: 12px gives nothing, and neither
// does an int of twenty digits.
template <typename T>
std::optional<T> Parse(const std::string& word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

double Number(const std::string& word) {
    if (const auto number = Parse<double>(word)) return *number;
    throw DriveFailure(word + " is not a number");
}

// Reads two words without a check, so the command's argument count must guarantee them.
Vec2 Point(const Words& words, size_t first) { return {Number(words[first]), Number(words[first + 1])}; }

/// A whole number is an integer, unless it is quoted.
PreferenceValue Value(const std::string& word) {
    // A quoted word begins with a quote mark, which does not parse, so 56 is stored as an integer
    // and "56" as text. An unquoted 1.5 is text too.
    if (const auto number = Parse<int>(word)) return *number;
    return Unquoted(word);
}

void Until(Driver& driver, const std::string& name, double seconds) {
    if (!driver.WaitUntil([&] { return !FindVisible(name).empty(); }, seconds))
        throw DriveFailure(name + " is not visible");
}

void ExpectNot(Driver& driver, const Words& words) {
    driver.Game();
    if (!FindVisible(words[0]).empty()) throw DriveFailure(words[0] + " is visible");
}

// Compares as text, so a stored number 50 and a stored text 50 both match the word 50, quoted or
// not.
void ExpectPreference(Driver& driver, const Words& words) {
    driver.Game();
    const PreferenceMap& all = Preferences::instance->All();
    const auto stored = all.find(words[0]);
    if (stored == all.end()) throw DriveFailure(words[0] + " is not stored");
    const int* number = std::get_if<int>(&stored->second);
    const std::string text = number ? std::to_string(*number) : std::get<std::string>(stored->second);
    if (text != Unquoted(words[1])) throw DriveFailure(words[0] + " is " + text);
}

void Type(Driver& driver, const Words& words) {
    std::string text;
    // The words are joined by single spaces, so wider gaps survive only inside quotes.
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + Unquoted(word);
    driver.Type(text);
}

/// Plays a battle out: taps whichever of the controls show, one after another, until the first name is visible. A
/// number repeats the controls before it that many times.
void TapUntil(Driver& driver, const Words& words) {
    constexpr double PAUSE = 0.5;
    // With PAUSE this gives up after about 300 seconds of waiting.
    constexpr int MOST_TURNS = 600;
    Words round;
    // For "Win A B 3 C" the round grows to A B, then the 3 appends two more copies, then C is
    // added: A B A B A B C. A later number repeats all of the round so far, earlier repeats
    // included, so "Win A 2 B 2" gives A A B A A B.
    for (size_t i = 1; i < words.size(); ++i) {
        const auto repeats = Parse<int>(words[i]);
        if (!repeats) round.push_back(words[i]);
        const Words once = round;
        for (int pass = 1; pass < repeats.value_or(1); ++pass) round.insert(round.end(), once.begin(), once.end());
    }
    // Must come before the loop below, which takes a remainder by the size of the round and reads
    // words[0].
    if (round.empty()) throw DriveFailure("tap-until needs a name to wait for and a control to tap");
    for (int turn = 0; turn < MOST_TURNS; ++turn) {
        if (driver.WaitUntil([&] { return !FindVisible(words[0]).empty(); }, PAUSE)) return;
        // A control that is not showing is passed over, and the round goes on with the next one.
        const auto controls = FindVisible(round[turn % round.size()]);
        if (!controls.empty()) driver.Tap(VisiblePixelRect(*controls.front()).Center());
    }
    throw DriveFailure(words[0] + " is not visible");
}

void PrintTree(Driver& driver, const Words&) {
    driver.Game();
    fmt::print("{}", DescribeVisible());
}

// The words are the pointer's number, then x and y. Unlike TurnWheel, this does not step the
// driver after posting, so a script can post several events before it lets time pass.
void PostPointer(Driver& driver, InputEvent::Type type, const Words& words) {
    driver.Game();
    Input::instance->Post({.type = type, .position = Point(words, 1), .pointer = ToInt(Number(words[0]))});
}

void TurnWheel(Driver& driver, const Words& words) {
    driver.Game();
    Input::instance->Post({.type = InputEvent::Type::WHEEL, .position = {0, Number(words[0])}});
    driver.Step();
}

void Resize(Driver& driver, const Words& words) {
    driver.Game();
    Screen::instance->Resize({ToInt(Number(words[0])), ToInt(Number(words[1]))});
}

void SetMinimised(Driver& driver, bool isMinimised) {
    driver.Game();
    Platform::instance->OnFocusChanged.Raise(!isMinimised);
    Platform::instance->OnPauseChanged.Raise(isMinimised);
}

// A script boss/first.txt gives tarnholt-failed-first.png, so scripts with the same stem overwrite
// each other's picture.
std::filesystem::path FailureShot(const std::filesystem::path& script) {
    const std::string name = script == "-" ? "script" : script.stem();
    return std::filesystem::temp_directory_path() / ("tarnholt-failed-" + name + ".png");
}

// The functions index their words without checking, because RunScriptLine calls them only when the
// count fits. A command that takes ANY has to cope with every count itself, including none.
struct Command {
    std::string_view name;
    size_t arguments;
    void (*run)(Driver&, const Words&);
};

constexpr size_t ANY = std::numeric_limits<size_t>::max();

// The first row that matches is run. A name may have several rows with different counts, but an
// ANY row would hide later rows of its name.
constexpr Command COMMANDS[] = {
    {"set", 2, [](Driver& d, const Words& w) { d.SetPreference(w[0], Value(w[1])); }},
    {"wait", 1, [](Driver& d, const Words& w) { d.Wait(Number(w[0])); }},
    {"until", 1, [](Driver& d, const Words& w) { Until(d, w[0], DEFAULT_PATIENCE); }},
    {"until", 2, [](Driver& d, const Words& w) { Until(d, w[0], Number(w[1])); }},
    {"expect", 1, [](Driver& d, const Words& w) { Until(d, w[0], 0); }},
    {"expect-not", 1, ExpectNot},
    {"expect-pref", 2, ExpectPreference},
    {"tap", 1, [](Driver& d, const Words& w) { d.Tap(w[0]); }},
    {"tap", 2, [](Driver& d, const Words& w) { d.Tap(Point(w, 0)); }},
    {"tap-until", ANY, TapUntil},
    {"drag", 3, [](Driver& d, const Words& w) { d.Drag(d.Reach(w[0]), Point(w, 1)); }},
    {"drag", 4, [](Driver& d, const Words& w) { d.Drag(Point(w, 0), Point(w, 2)); }},
    {"press", 3, [](Driver& d, const Words& w) { PostPointer(d, InputEvent::Type::POINTER_DOWN, w); }},
    {"move", 3, [](Driver& d, const Words& w) { PostPointer(d, InputEvent::Type::POINTER_MOVE, w); }},
    {"release", 3, [](Driver& d, const Words& w) { PostPointer(d, InputEvent::Type::POINTER_UP, w); }},
    {"wheel", 1, TurnWheel},
    {"key", 1, [](Driver& d, const Words& w) { d.PressKey(w[0]); }},
    {"type", ANY, Type},
    {"skip-clock", 1, [](Driver& d, const Words& w) { d.SkipClock(Number(w[0])); }},
    {"resize", 2, Resize},
    {"minimise", 0, [](Driver& d, const Words&) { SetMinimised(d, true); }},
    {"restore", 0, [](Driver& d, const Words&) { SetMinimised(d, false); }},
    {"draw", 0, [](Driver& d, const Words&) { d.Game().BuildDrawList(); }},
    {"restart", 0, [](Driver& d, const Words&) { d.Quit(); }},
    {"tree", 0, PrintTree},
    {"shot", 1, [](Driver& d, const Words& w) { d.SaveShot(Unquoted(w[0])); }},
};

}  // namespace

void RunScriptLine(Driver& driver, const std::string& line) {
    const Words words = SplitWords(line);
    if (words.empty()) return;
    const Words arguments(words.begin() + 1, words.end());
    for (const Command& command : COMMANDS) {
        const bool matches =
            command.name == words[0] && (command.arguments == arguments.size() || command.arguments == ANY);
        if (matches) return command.run(driver, arguments);
    }
    // The count is part of the message because the name may well exist: a bare wait fails as a
    // wait with 0 arguments.
    throw DriveFailure(fmt::format("there is no command {} with {} arguments", words[0], arguments.size()));
}

void ShowScene(Driver& driver, const std::filesystem::path& shot) {
    // A failure can come while no game is running, and then there is nothing to show.
    if (!driver.IsRunning()) return;
    fmt::print(stderr, "Visible instead:\n{}", DescribeVisible(true));
    driver.SaveShot(shot);
    fmt::print(stderr, "Screenshot: {}\n", shot.string());
}

bool RunScript(Options options, const std::string& file) {
    std::ifstream opened(file);
    std::istream& input = file == "-" ? std::cin : opened;
    if (!input) throw ContentError("cannot read the script " + file);

    std::string line;
    bool isRead = !!std::getline(input, line);
    if (line.starts_with(OPTIONS_LINE)) {
        const std::filesystem::path folder = file == "-" ? "" : std::filesystem::path(file).parent_path();
        AddOptions(options, line.substr(OPTIONS_LINE.size()), folder);
    }
    Driver driver(options);
    for (int number = 1; isRead; ++number, isRead = !!std::getline(input, line)) {
        try {
            RunScriptLine(driver, line);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}:{}: {}\n  {}\n", file, number, line, error.what());
            // Other exceptions are printed without the scene, but they end the script just the
            // same.
            if (dynamic_cast<const DriveFailure*>(&error)) ShowScene(driver, FailureShot(file));
            return false;
        }
    }
    // This is outside the try, so an exception thrown here goes to the caller and is not blamed on
    // a line.
    driver.Quit();
    return true;
}

}  // namespace tarnholt
