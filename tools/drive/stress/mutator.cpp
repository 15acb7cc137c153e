/*
 * Damages a sound document, usually in one spot, so that much of it still reaches the deeper parts
 * of a reader. MutateJson parses the text, walks down to one node and replaces, removes or copies
 * it there. MutateBytes cuts, repeats or overwrites raw text, and also serves strings inside the
 * tree and text that does not parse. Every choice is drawn from the caller's Random, so the same
 * state and document give the same damage.
 */
#include "drive/stress/mutator.h"

#include <cmath>

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/storage/json.h"

namespace tarnholt {
namespace {

constexpr const char* TOKENS[] = {
    ",",       "\n",      "\r\n", "^",        "\"",           "{", "}", "[",     "{0}", "%s",
    "\\u0000", "\\ud800", "\xff", "\xe2\x82", "\xef\xbb\xbf", "😀", "-", "1e999", " ",   "\t"};
// Zero and -1 are listed twice to come up more often. Others sit at the limits of a 32-bit int or
// far beyond them.
constexpr double NUMBERS[] = {0,    0,     -1,         -1,           1,    2,      7,  0.5, 1e-6, -1000,
                              1000, 65536, 2147483647, -2147483648., 1e30, -1e300, 56, 68,  148,  151,
                              259,  291,   554};
// Each entry is parsed as JSON, so it has to be valid by itself, with its own quotes if it is a
// string.
constexpr const char* ODD_VALUES[] = {"null",       "true",         "[]",           "{}",       "[[]]",
                                      R"("")",      R"("x")",       R"("-1")",      R"("nan")", R"("1,2,,3")",
                                      R"("../..")", R"({"56": 1})", R"({"-1": -1})"};

size_t IndexBelow(size_t count, Random& random) { return random.Int(0, static_cast<int>(count)); }

const Json& ChildAt(const Json& node, size_t index) {
    return node.IsArray() ? node[index] : node.Members()[index].value;
}

size_t CountNodes(const Json& node) {
    size_t count = 1;
    for (size_t i = 0; i < node.Size(); ++i) count += CountNodes(ChildAt(node, i));
    return count;
}

/// By the root of its size, so that the bulk of a document neither goes unharmed nor takes all the harm.
size_t PickChild(const Json& node, Random& random) {
    size_t picked = 0;
    float total = 0;
    for (size_t i = 0; i < node.Size(); ++i) {
        // Children of 1 and 9 nodes weigh 1 and 3, so the larger is picked 3 times in 4, not 9 in
        // 10.
        const float weight = std::sqrt(static_cast<float>(CountNodes(ChildAt(node, i))));
        total += weight;
        // Each child replaces the pick with the chance of its weight in the total so far, which
        // gives a weighted choice in one pass.
        if (random.Value() * total < weight) picked = i;
    }
    return picked;
}

const Json& AnyDescendant(const Json& node, Random& random) {
    if (node.Size() == 0 || random.Int(0, 8) == 0) return node;
    return AnyDescendant(ChildAt(node, IndexBelow(node.Size(), random)), random);
}

Json Replacement(const Json& node, const Json& root, Random& random) {
    const int choice = random.Int(0, 10);
    // One time in ten a part from anywhere in the document is grafted in, sound in itself but out
    // of place.
    if (choice == 0) return AnyDescendant(root, random);
    if (choice > 1 && node.IsNumber()) return random.Pick(NUMBERS);
    if (choice > 1 && node.IsBool()) return !node.AsBool();
    // Of ten draws for a string, 5 to 9 damage its bytes, 3 and 4 make it a number in quotes, and
    // 1 and 2 swap in an odd value.
    if (choice > 4 && node.IsString()) return MutateBytes(node.AsString(), random);
    if (choice > 2 && node.IsString()) return Json(random.Pick(NUMBERS)).Dump();
    return Json::Parse(random.Pick(ODD_VALUES));
}

Json Mutated(const Json& node, const Json& root, Random& random) {
    // Leaves and empty containers end the walk. A larger node has a chance of 1 in 100 at each
    // level of being replaced whole.
    if (node.Size() == 0 || random.Int(0, 100) == 0) return Replacement(node, root, random);
    const size_t index = PickChild(node, random);
    const int choice = random.Int(0, 50);
    if (node.IsArray()) {
        std::vector<Json> items = node.Items();
        if (choice == 0) items.erase(items.begin() + static_cast<ptrdiff_t>(index));
        if (choice == 1) items.push_back(node[index]);
        // In 48 cases of 50 the damage lies deeper, and this level is rebuilt around it.
        if (choice > 1) items[index] = Mutated(node[index], root, random);
        return Json::Array(std::move(items));
    }
    Json object = node;
    // These refer to `node`, not to the copy, so `value` can still be used after the key is
    // removed from `object`.
    const auto& [key, value] = node.Members()[index];
    if (choice <= 1) object.Remove(key);
    // Together with the removal above, this moves the value to a key that is a number, such as
    // "56".
    if (choice == 1) object.Set(Json(ToInt(random.Pick(NUMBERS))).Dump(), value);
    if (choice > 1) object.Set(key, Mutated(value, root, random));
    return object;
}

}  // namespace

std::string MutateBytes(const std::string& sound, Random& random) {
    std::string text = sound;
    const size_t at = IndexBelow(text.size(), random);
    // Three times in four the length is 1 to 4, otherwise up to 400.
    const size_t length = 1 + IndexBelow(random.Int(0, 4) ? 4 : 400, random);
    switch (random.Int(0, 16)) {
        case 0: return text.substr(0, at);
        // Repeats the first byte of a token 100 to 40,000 times, which for a bracket means very
        // deep nesting.
        case 1: return text.insert(at, 100 * length, *random.Pick(TOKENS));
        case 2:
        // A slice that would run past the end is cut short by substr, as erase does below.
        case 3: return text.insert(at, text.substr(IndexBelow(text.size(), random), length));
        case 4:
        case 5:
        case 6: return text.erase(at, length);
        case 7:
        case 8:
        case 9: return text.replace(at, 1, 1, static_cast<char>(random.Next()));
        default: return text.insert(at, random.Pick(TOKENS));
    }
}

std::string MutateJson(const std::string& text, Random& random) {
    // One document in ten is damaged as bytes even though it may parse, so that broken syntax is
    // tried as well.
    const std::optional<Json> root = random.Int(0, 10) ? Json::TryParse(text) : std::nullopt;
    return root ? Mutated(*root, *root, random).Dump() : MutateBytes(text, random);
}

}  // namespace tarnholt
