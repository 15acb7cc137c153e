#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnholt {

struct JsonMember;

/// One node of a JSON document, with value semantics. An object keeps its keys in order.
///
/// There are two ways to read. `node["a"]["b"].AsFloat(1)` never fails: what is absent is a null node, and a value of
/// the wrong kind gives the fallback. `node.Require("a").RequireFloat()` throws a ContentError that says where:
/// "figures/spy.json: bones.head.at[1]: expected a number".
class Json {
public:
    enum class Kind { NULL_VALUE, BOOL, NUMBER, STRING, ARRAY, OBJECT };

    static constexpr size_t MAX_DEPTH = 128;

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(const void*) = delete;

    /// Json::Object({{"id", 56}, {"tags", Json::Array({"a", "b"})}})
    static Json Object(std::initializer_list<JsonMember> members);
    static Json Object();
    static Json Array();
    static Json Array(std::vector<Json> items);

    /// Throws a ContentError that starts with the document's name.
    static Json Parse(std::string_view text, std::string_view documentName = "JSON");
    static std::optional<Json> TryParse(std::string_view text);
    /// Invalid UTF-8 is written as U+FFFD.
    std::string Dump(bool indented = false) const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::NULL_VALUE; }
    bool IsBool() const { return GetKind() == Kind::BOOL; }
    bool IsNumber() const { return GetKind() == Kind::NUMBER; }
    bool IsString() const { return GetKind() == Kind::STRING; }
    bool IsArray() const { return GetKind() == Kind::ARRAY; }
    bool IsObject() const { return GetKind() == Kind::OBJECT; }

    bool AsBool(bool fallback = false) const;
    /// Numbers saturate, and integers are truncated toward zero. A number written as an integer is read exactly.
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    int AsInt(int fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// The number of an array's items or of an object's members; otherwise 0.
    size_t Size() const;
    /// Empty unless this is an array.
    const std::vector<Json>& Items() const;
    /// Empty unless this is an object: `for (const auto& [key, value] : node.Members())`.
    const std::vector<JsonMember>& Members() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;

    const Json& Require(std::string_view key) const;
    bool RequireBool() const;
    float RequireFloat() const;
    int RequireInt() const;
    const std::string& RequireString() const;
    const std::vector<Json>& RequireItems() const;
    const std::vector<Json>& RequireItems(size_t count) const;
    const std::vector<JsonMember>& RequireMembers() const;
    /// Throws a ContentError: this node's place in its document, then the problem.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Replaces the key's value in place, or adds it last. Any other kind of node first becomes an empty object.
    /// Returns the stored value.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// Any other kind of node first becomes an empty array. Returns the stored item.
    Json& Add(Json item);

    /// Keys are compared in order.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;
    friend class JsonWriter;
    struct Place;

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<JsonMember>> _value;
    std::shared_ptr<const Place> _place;
};

struct JsonMember {
    std::string key;
    Json value;

    bool operator==(const JsonMember&) const = default;
};

// Defined once a member is a complete type, which the node's storage needs.
inline Json::Json(bool value) : _value(value) {}
inline Json::Json(int value) : _value(int64_t{value}) {}
inline Json::Json(int64_t value) : _value(value) {}
inline Json::Json(const char* text) : _value(std::string(text)) {}
inline Json::Json(std::string text) : _value(std::move(text)) {}
inline Json::Json(std::string_view text) : _value(std::string(text)) {}

}  // namespace tarnholt
