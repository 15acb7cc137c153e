#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt {
class Json;
}

/// Lenient readers of JSON values and of numbers in text. The default stands in only for a missing key: a key that is
/// present with a value of the wrong kind reads as 0, false or an empty text.
namespace tarnholt::Utils {

using KeyPath = std::initializer_list<std::string_view>;

const Json* GetObject(const Json& node, KeyPath path, const Json* def = nullptr);
/// Truncated toward zero.
int GetInt(const Json& node, KeyPath path, int def = 0);
float GetFloat(const Json& node, KeyPath path, float def = 0);
/// True only for a number that truncates to 1; the literal `true` is no number.
bool GetBool(const Json& node, KeyPath path, bool def = false);
std::string GetString(const Json& node, KeyPath path, std::string_view def = {});

/// Text that is no such number is logged and reads as 0, whatever the device's language.
float ParseStringToFloat(std::string_view text);
int ParseStringToInt(std::string_view text);

}  // namespace tarnholt::Utils
