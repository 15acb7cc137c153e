/*
 * Reads values out of a JSON tree by a path of keys, and numbers out of text. The typed getters go
 * through GetObject and fall back to their default when it returns null; the two text parsers
 * share ParseOrLog.
 */
#include "core/utils/value_readers.h"

#include <cmath>

#include "core/utils/text.h"
#include "engine/platform/log.h"
#include "engine/storage/json.h"

namespace tarnholt::Utils {

namespace {

template <typename Number>
Number ParseOrLog(std::string_view text, std::string_view kind) {
    // The finite check matters for floats: a parse that yields infinity or NaN is logged and
    // becomes 0 too, so neither reaches the caller.
    const std::optional<Number> number = TryParse<Number>(text);
    if (number && std::isfinite(*number)) return *number;
    Log::Error("\"{}\" is not {}", text, kind);
    return 0;
}

}  // namespace

const Json* GetObject(const Json& node, KeyPath path, const Json* def) {
    // An empty path returns the node itself, but only if it is an object or an array; a plain
    // number or text gives the default.
    if (!node.IsObject() && !node.IsArray()) return def;
    const Json* current = &node;
    for (const std::string_view key : path) {
        current = current->Find(key);
        if (!current) return def;
    }
    return current;
}

int GetInt(const Json& node, KeyPath path, int def) {
    const Json* value = GetObject(node, path);
    return value ? value->AsInt() : def;
}

float GetFloat(const Json& node, KeyPath path, float def) {
    const Json* value = GetObject(node, path);
    return value ? value->AsFloat() : def;
}

// The default travels through GetInt as 1 or 0, so a missing key comes back as exactly the
// default.
bool GetBool(const Json& node, KeyPath path, bool def) { return GetInt(node, path, def ? 1 : 0) == 1; }

std::string GetString(const Json& node, KeyPath path, std::string_view def) {
    const Json* value = GetObject(node, path);
    return value ? value->AsString() : std::string(def);
}

float ParseStringToFloat(std::string_view text) { return ParseOrLog<float>(text, "a number"); }

int ParseStringToInt(std::string_view text) { return ParseOrLog<int>(text, "a whole number"); }

}  // namespace tarnholt::Utils
