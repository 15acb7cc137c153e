/*
 * Turns text into Json nodes and back with the nlohmann library. For reading, the parser sends
 * events to JsonBuilder, which keeps a stack of the open containers, stores each value in the
 * innermost one and stamps it with its place. A callback that returns false stops the parser, and
 * Parse throws the reason left in the builder's problem. For writing, JsonWriter rebuilds the tree
 * as an ordered_json, which keeps the members' order, and the library prints that.
 */
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/content_error.h"
#include "engine/storage/json_place.h"

namespace tarnholt {

/// Builds nodes from the parser's events. The parser does not recurse, so refusing depth here is enough to keep
/// copying, writing and destroying a document within the stack.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonBuilder(std::string_view documentName) : _documentName(documentName) {}

    Json root;
    std::string problem;

    bool null() override { return _Put(Json()); }
    bool boolean(bool value) override { return _Put(value); }
    bool number_integer(int64_t value) override { return _Put(value); }
    // The parser reports every integer without a minus sign here, so a plain 5 is stored as
    // int64_t like a negative one. From 9223372036854775808 on it no longer fits and becomes a
    // double.
    bool number_unsigned(uint64_t value) override {
        return _Put(value > INT64_MAX ? Json(static_cast<double>(value)) : Json(static_cast<int64_t>(value)));
    }
    bool number_float(double value, const std::string&) override { return _Put(value); }
    bool string(std::string& text) override { return _Put(text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return _Open(Json::Object()); }
    bool start_array(size_t) override { return _Open(Json::Array()); }
    bool end_object() override { return _Close(); }
    bool end_array() override { return _Close(); }

    // Held until the value's event arrives. A nested object may overwrite it, because that object
    // has been stored under its own key by then.
    bool key(std::string& key) override {
        _key = key;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's message is "[its error id] what and where; last read: <raw bytes of the input>".
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        // Without the "; last read" marker, find gives the largest size_t and the length limit
        // decides.
        problem = message.substr(0, std::min(message.find("; last read"), MAX_PROBLEM_LENGTH));
        return false;
    }

private:
    static constexpr size_t MAX_PROBLEM_LENGTH = 200;
    /// An object of this many members is searched for a key in order; a larger one keeps an index of its keys.
    static constexpr size_t MOST_SEARCHED_MEMBERS = 16;

    struct OpenNode {
        // Points into the parent's vector. It stays valid because the parent gets no further child
        // until this node has closed and left the stack.
        Json* node;
        /// Only for a large object.
        std::unordered_map<std::string, size_t> memberIndexes;
    };

    /// Where the object has that key already, or its size.
    size_t _FindKey(OpenNode& open, const std::vector<JsonMember>& members) const {
        if (members.size() <= MOST_SEARCHED_MEMBERS) {
            const auto found = std::ranges::find(members, _key, &JsonMember::key);
            return static_cast<size_t>(found - members.begin());
        }
        // Built once, when a key arrives for an object that already has 17 members, so that large
        // objects do not take quadratic time.
        if (open.memberIndexes.empty()) {
            for (size_t index = 0; index < members.size(); ++index)
                open.memberIndexes.emplace(members[index].key, index);
        }
        // A new key is registered under the index where _Store is about to append it, so the two
        // must stay in step: with 17 members it gets 17, and its repetition finds 17 again.
        return open.memberIndexes.try_emplace(_key, members.size()).first->second;
    }

    Json& _Store(Json value) {
        if (_open.empty()) {
            value._place = std::make_shared<Json::Place>(Json::Place{nullptr, _documentName});
            return root = std::move(value);
        }
        Json* parent = _open.back().node;
        if (parent->IsArray()) {
            // The size before adding is the new item's index: 0 for the first.
            value._place = std::make_shared<Json::Place>(Json::Place{parent->_place, parent->Size()});
            return parent->Add(std::move(value));
        }
        value._place = std::make_shared<Json::Place>(Json::Place{parent->_place, _key});
        auto& members = std::get<std::vector<JsonMember>>(parent->_value);
        const size_t index = _FindKey(_open.back(), members);
        // A repeated key takes the last value at the first position: {"a":1,"b":2,"a":3} gives a =
        // 3, then b = 2.
        if (index == members.size()) members.push_back({_key, {}});
        return members[index].value = std::move(value);
    }

    bool _Put(Json value) {
        _Store(std::move(value));
        return true;
    }

    bool _Open(Json container) {
        // The root container counts as well: 128 may be open at once and the 129th is refused,
        // while plain values inside the 128th still pass.
        if (_open.size() == Json::MAX_DEPTH) {
            problem = "nested too deeply";
            return false;
        }
        // Stored while still empty and then filled through the pointer, so that its children can
        // already take its place as their parent.
        _open.push_back({&_Store(std::move(container))});
        return true;
    }

    bool _Close() {
        _open.pop_back();
        return true;
    }

    std::string _documentName;
    std::string _key;
    std::vector<OpenNode> _open;
};

class JsonWriter {
public:
    static nlohmann::ordered_json Convert(const Json& node) { return std::visit(JsonWriter(), node._value); }

    nlohmann::ordered_json operator()(std::monostate) const { return nullptr; }
    // Takes bool, int64_t, double and std::string; for the two vectors the overloads below win, as
    // they are not templates.
    nlohmann::ordered_json operator()(const auto& scalar) const { return scalar; }

    nlohmann::ordered_json operator()(const std::vector<Json>& items) const {
        // Made an array explicitly, because a default ordered_json is null and an empty list would
        // be written as "null" instead of "[]".
        auto array = nlohmann::ordered_json::array();
        for (const Json& item : items) array.push_back(Convert(item));
        return array;
    }

    nlohmann::ordered_json operator()(const std::vector<JsonMember>& members) const {
        auto object = nlohmann::ordered_json::object();
        for (const auto& [key, value] : members) object[key] = Convert(value);
        return object;
    }
};

Json Json::Parse(std::string_view text, std::string_view documentName) {
    JsonBuilder builder(documentName);
    // The whole text must be one value: anything but whitespace after it is an error.
    if (!nlohmann::json::sax_parse(text, &builder)) {
        throw ContentError(fmt::format("{}: {}", documentName, builder.problem));
    }
    // The places are shared by the nodes and do not refer to the builder, so they outlive it.
    return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    JsonBuilder builder("JSON");
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::string Json::Dump(bool indented) const {
    // An indent of -1 puts everything on one line. The error handler is named because the
    // library's default throws on invalid UTF-8.
    return JsonWriter::Convert(*this).dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tarnholt
