/*
 * Reads, edits and compares JSON nodes held in a variant. The lenient readers answer with a
 * fallback, an empty list or a shared null node when the kind is wrong, so chained lookups need no
 * checks between them. The Require readers test first and throw through Fail, which names the spot
 * by walking the chain of places that parsing attached to the nodes. Set and Add turn a node of
 * another kind into the container they need.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/content_error.h"
#include "engine/base/numbers.h"
#include "engine/storage/json_place.h"

namespace tarnholt {
namespace {

using ItemList = std::vector<Json>;
using MemberList = std::vector<JsonMember>;

// One node shared by every failed lookup, so the reference outlives any document. It has no place:
// node["x"].RequireInt() on an absent key says only "expected a number".
const Json& NullNode() {
    static const Json node;
    return node;
}

/// The double with the float's shortest decimal form, so that 0.1f is written as 0.1.
double Widen(float value) {
    char text[32];
    double wide = value;
    // Formats 0.1f as "0.1" and reads that back as a double. A plain conversion would give
    // 0.10000000149011612, which Dump would then write out.
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
    return wide;
}

// JSON has neither NaN nor infinity, so NaN becomes 0 and the infinities the largest finite
// values. Clamping comes before the cast because a double outside the float's range has no defined
// result: 1e300 gives the largest float.
template <typename T>
T ClampToFinite(double value) {
    constexpr double MAX = std::numeric_limits<T>::max();
    return std::isnan(value) ? 0 : static_cast<T>(std::clamp(value, -MAX, MAX));
}

}  // namespace

// Builds the path from the root down by recursion. The root gives the document's name, and ": "
// follows it; below that, keys are joined by dots and indexes put in brackets. The places
// "a.json", "bones", 1, "at" give "a.json: bones[1].at".
std::string Json::Place::Describe() const {
    if (!parent) return std::get<std::string>(step);
    const std::string above = parent->Describe() + (parent->parent ? "" : ": ");
    if (const auto* index = std::get_if<size_t>(&step)) return fmt::format("{}[{}]", above, *index);
    return above + (parent->parent ? "." : "") + std::get<std::string>(step);
}

Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : _value(ClampToFinite<double>(value)) {}

Json Json::Object() { return Object({}); }

Json Json::Object(std::initializer_list<JsonMember> members) {
    Json object;
    object._value = MemberList();
    // Going through Set keeps keys unique: a repeated key stays at its first position with its
    // last value.
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array() { return Array(std::vector<Json>()); }

Json Json::Array(std::vector<Json> items) {
    Json array;
    array._value = std::move(items);
    return array;
}

Json::Kind Json::GetKind() const {
    using enum Kind;
    // Indexed by the variant's alternative, so it must follow the order in which _value declares
    // them. The two NUMBER entries are int64_t and double.
    constexpr Kind KIND_OF_ALTERNATIVE[] = {NULL_VALUE, BOOL, NUMBER, NUMBER, STRING, ARRAY, OBJECT};
    return KIND_OF_ALTERNATIVE[_value.index()];
}

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(_value) : fallback; }
float Json::AsFloat(float fallback) const { return IsNumber() ? ClampToFinite<float>(AsDouble()) : fallback; }
int Json::AsInt(int fallback) const { return ToInt(AsDouble(fallback)); }

double Json::AsDouble(double fallback) const {
    if (const auto* integer = std::get_if<int64_t>(&_value)) return static_cast<double>(*integer);
    return IsNumber() ? std::get<double>(_value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(_value) : std::string(fallback);
}

size_t Json::Size() const { return IsArray() ? Items().size() : Members().size(); }

const std::vector<Json>& Json::Items() const {
    static const ItemList none;
    return IsArray() ? std::get<ItemList>(_value) : none;
}

const std::vector<JsonMember>& Json::Members() const {
    static const MemberList none;
    return IsObject() ? std::get<MemberList>(_value) : none;
}

const Json* Json::Find(std::string_view key) const {
    for (const JsonMember& member : Members()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

// The cast is allowed because this overload runs only on a node that is not const itself.
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : NullNode();
}

// Items is empty for any other kind, so the range check covers a wrong kind too.
const Json& Json::operator[](size_t index) const { return index < Items().size() ? Items()[index] : NullNode(); }

const Json& Json::Require(std::string_view key) const {
    // Comes first, so that a text or an array is reported as "expected an object" and not as a
    // missing key.
    RequireMembers();
    const Json* value = Find(key);
    // Reported at this object's place, since an absent member has none.
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

bool Json::RequireBool() const {
    if (!IsBool()) Fail("expected true or false");
    return AsBool();
}

float Json::RequireFloat() const {
    if (!IsNumber()) Fail("expected a number");
    return AsFloat();
}

int Json::RequireInt() const {
    if (!IsNumber()) Fail("expected a number");
    return AsInt();
}

const std::string& Json::RequireString() const {
    if (!IsString()) Fail("expected a text");
    return std::get<std::string>(_value);
}

const std::vector<Json>& Json::RequireItems() const {
    if (!IsArray()) Fail("expected an array");
    return Items();
}

const std::vector<Json>& Json::RequireItems(size_t count) const {
    if (!IsArray() || Size() != count) Fail(fmt::format("expected an array of {}", count));
    return Items();
}

const std::vector<JsonMember>& Json::RequireMembers() const {
    if (!IsObject()) Fail("expected an object");
    return Members();
}

// A node made in code has no place, so its message is the problem alone. A copy shares the place
// of the node it was copied from and still names where that was parsed.
void Json::Fail(std::string_view problem) const {
    throw ContentError(_place ? fmt::format("{}: {}", _place->Describe(), problem) : std::string(problem));
}

Json& Json::Set(std::string_view key, Json value) {
    // Find gives null for anything but an object, so other kinds fall through and lose their
    // content below. The value arrives as a copy, so it may come from this same node.
    if (Json* existing = Find(key)) return *existing = std::move(value);
    if (!IsObject()) _value = MemberList();
    // Adding can reallocate the list, so references to this object's other members do not survive
    // a Set with a new key.
    return std::get<MemberList>(_value).emplace_back(JsonMember{std::string(key), std::move(value)}).value;
}

// Does nothing for an absent key or another kind of node. Keys are unique, so erasing the first
// match is enough, and the others keep their order.
void Json::Remove(std::string_view key) {
    auto* members = std::get_if<MemberList>(&_value);
    if (!members) return;
    const auto member = std::ranges::find(*members, key, &JsonMember::key);
    if (member != members->end()) members->erase(member);
}

Json& Json::Add(Json item) {
    if (!IsArray()) _value = ItemList();
    // Like a new member in Set, a new item can move the others and end references to them.
    return std::get<ItemList>(_value).emplace_back(std::move(item));
}

// A number may be held as int64_t or as double, and the variant would call 2 and 2.0 different, so
// a mixed pair is compared as doubles. Two integers are compared exactly. Places are left out, so
// a parsed node can equal one made in code.
bool Json::operator==(const Json& other) const {
    const bool isMixedNumbers = IsNumber() && other.IsNumber() && _value.index() != other._value.index();
    return isMixedNumbers ? AsDouble() == other.AsDouble() : _value == other._value;
}

}  // namespace tarnholt
