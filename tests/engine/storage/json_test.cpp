/*
 * Checks Json from text to value and back. Parse and Dump have to preserve order and numbers, the
 * lenient readers return a fallback or the nearest limit, and the strict ones fail with a message
 * that names the place. Malformed input goes through TryParse, which reports failure by an empty
 * result.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cfloat>
#include <climits>

#include "support/content_errors.h"

namespace tarnholt {
namespace {

TEST(Json, KeepsKeyOrderAndExactIntegersThroughARoundTrip) {
    // The big integer is 2^53 + 1, which a double can't hold: read through one, it would come back
    // ending in 992.
    const std::string text = R"({"z":[1,2.5,true,null],"a":{"big":9007199254740993},"m":"é\n"})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);

    // Floats must be written in their short form: 0.3f widened to a double would print as
    // 0.30000001192092896. The lone byte 0xff is not UTF-8 and becomes U+FFFD.
    Json built = Json::Object({{"z", 0.1f}, {"a", Json::Array({"x", 2})}, {"gone", Json::Object()}});
    built.Set("z", 0.3f);
    built.Remove("gone");
    built.Set("bad", "\xff");
    EXPECT_EQ(built.Dump(), "{\"z\":0.3,\"a\":[\"x\",2],\"bad\":\"\xEF\xBF\xBD\"}");
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
}

// A key given twice keeps its first place and its last value, in a small object and in a large one alike.
TEST(Json, AKeyGivenAgainReplacesItsValueInPlace) {
    for (const int members : {3, 16, 17, 40}) {
        std::string text = "{", expected = "{";
        for (int member = 0; member < members; ++member) {
            const std::string key = fmt::format("\"k{}\":", member);
            text += key + std::to_string(member) + ",";
            expected += key + std::to_string(member % 3 == 0 ? -member : member) + ",";
        }
        // Repeats every third key with its value negated. With 16 members, k3 is first 3 and then
        // -3, and must come out as -3 in fourth place.
        for (int member = 0; member < members; member += 3) text += fmt::format("\"k{}\":{},", member, -member);
        text.back() = '}';
        expected.back() = '}';
        EXPECT_EQ(Json::Parse(text).Dump(), expected) << members;
    }
}

TEST(Json, LenientReadsFallBackAndSaturate) {
    // -2.9 is cut towards zero, and the last number is 2^64 - 1, beyond even a signed 64-bit
    // integer.
    const Json node = Json::Parse(R"({"n":-2.9,"t":true,"huge":1e300,"wide":18446744073709551615})");
    EXPECT_EQ(node["n"].AsInt(), -2);
    EXPECT_EQ(node["t"].AsInt(7), 7);
    EXPECT_EQ(node["n"]["deeper"][0].AsString("none"), "none");
    EXPECT_EQ(node["huge"].AsFloat(), FLT_MAX);
    EXPECT_EQ(node["huge"].AsInt(), INT_MAX);
    EXPECT_EQ(node["wide"].AsInt(), INT_MAX);
}

TEST(Json, ErrorsSayWhere) {
    const Json node = Json::Parse(R"({"bones":{"head":{"at":[0,"up"]}}})", "spy.json");
    // Reading starts at `head`, yet the messages give the path from the root.
    const Json head = node["bones"]["head"];
    EXPECT_EQ(ContentErrorOf([&] { head["at"][1].RequireFloat(); }), "spy.json: bones.head.at[1]: expected a number");
    EXPECT_EQ(ContentErrorOf([&] { head.Require("sprite"); }), "spy.json: bones.head: \"sprite\" is missing");
    EXPECT_THAT(ContentErrorOf([] { Json::Parse("{\n\"a\" 1}", "spy.json"); }),
                testing::StartsWith("spy.json: parse error at line 2"));
}

TEST(Json, RefusesHostileText) {
    // A parser that recursed once per bracket could run out of stack here; it has to refuse
    // instead.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    for (const std::string& text : std::vector<std::string>{deep, "\"\xc3\x28\"", "\"\\ud800\"", "1e999", "", "{} x"}) {
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace tarnholt
