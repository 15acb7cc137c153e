/*
 * Builds a ParticleStyle from a JSON node and rejects values that the emitter could not work with.
 * ParticleStyle::Read passes the node to three readers for birth, motion and look, which share
 * small readers for ranges, curves, colours, points and sprites. A null node generally stands for
 * a fallback, while a value of the wrong form is reported through Fail or the Require calls.
 */
#include "engine/animation/particle_style.h"

#include "engine/render/sprite.h"
#include "engine/storage/json.h"

namespace tarnholt {
namespace {

float ReadNumber(const Json& node, float fallback = 0) { return node.IsNull() ? fallback : node.RequireFloat(); }

/// A lone value stands for a list of one.
template <typename Read>
auto ReadList(const Json& node, Read read) {
    std::vector<decltype(read(node))> values;
    // A null node is read as a single item too, so a missing key gives a list holding the reader's
    // fallback.
    if (!node.IsArray()) values.push_back(read(node));
    for (const Json& item : node.Items()) values.push_back(read(item));
    // An empty array would leave a curve without a value and a random pick without a choice.
    if (values.empty()) node.Fail("expected at least one value");
    return values;
}

void ReadBirth(const Json& node, ParticleStyle& style) {
    // Asked for explicitly, so that a missing count keeps the default of the style.
    if (node.Has("count")) style.count = node["count"].RequireInt();
    style.span = ReadNumber(node["span"]);
    style.delay = ReadNumber(node["delay"]);
    style.loops = node["loop"].AsBool();
    style.prewarmed = node["prewarm"].AsBool();
    style.life = FloatRange::Read(node.Require("life"), {});
    // The emitter divides the span by the count.
    if (style.count < 1) node.Fail("\"count\" must be at least 1");
    // A loop needs a span above 0 to space its births; a style that plays once may have 0, and
    // then bears all its particles together.
    if (style.span < 0 || (style.loops && style.span == 0)) node.Fail("\"span\" must be above 0");
}

void ReadMotion(const Json& node, ParticleStyle& style) {
    style.at = ReadPoint(node["at"]);
    style.area = ReadPoint(node["area"]);
    style.angle = FloatRange::Read(node["angle"], {});
    style.speed = FloatRange::Read(node["speed"], {});
    style.drag = ReadNumber(node["drag"]);
    style.gravity = ReadNumber(node["gravity"]);
    style.wind = ReadPoint(node["wind"]);
    style.sway = ReadNumber(node["sway"]);
    style.floor = FloatRange::Read(node["floor"], style.floor);
}

// The curves for grow, stretch and alpha fall back to 1 and the colour to white, so leaving them
// out changes nothing about the picture.
void ReadLook(const Json& node, ParticleStyle& style) {
    style.sprites = ReadSprites(node.Require("sprite"));
    style.size = FloatRange::Read(node["size"], style.size);
    style.grow = ReadCurve(node["grow"], 1);
    style.stretch = ReadCurve(node["stretch"], 1);
    style.turn = FloatRange::Read(node["turn"], {});
    style.spin = FloatRange::Read(node["spin"], {});
    style.aligned = node["align"].AsBool();
    style.mirrors = node["mirror"].AsBool();
    style.color = ReadColorCurve(node["color"]);
    style.alpha = ReadCurve(node["alpha"], 1);
    style.glow = ReadNumber(node["glow"]);
}

}  // namespace

FloatRange FloatRange::Read(const Json& node, FloatRange fallback) {
    if (node.IsNull()) return fallback;
    // A lone 5 becomes the range from 5 to 5, [2, 5] is taken as it stands, and [5, 2] is refused.
    if (node.IsNumber()) return {node.AsFloat(), node.AsFloat()};
    const Vec2 bounds = ReadPoint(node);
    if (bounds.x > bounds.y) node.Fail("expected the lower bound first");
    return {bounds.x, bounds.y};
}

LifeCurve<float> ReadCurve(const Json& node, float fallback) {
    // The fallback also fills a null inside a list: with a fallback of 1, [null, 0] reads as 1 and
    // 0.
    return {ReadList(node, [fallback](const Json& key) { return ReadNumber(key, fallback); })};
}

LifeCurve<Color> ReadColorCurve(const Json& node) { return {ReadList(node, ReadColor)}; }

Color ReadColor(const Json& node) {
    if (node.IsNull()) return WHITE;
    // Text that does not parse is an error rather than white; only a null node gives white.
    const std::optional<Color> color = Color::Parse(node.RequireString());
    if (!color) node.Fail("expected a colour");
    return *color;
}

Vec2 ReadPoint(const Json& node, Vec2 fallback) {
    if (node.IsNull()) return fallback;
    const std::vector<Json>& items = node.RequireItems(2);
    return {items[0].RequireFloat(), items[1].RequireFloat()};
}

std::vector<const Sprite*> ReadSprites(const Json& node) {
    return ReadList(node, [](const Json& name) {
        // The style holds bare pointers into the library, which must exist before styles are read
        // and keep its sprites for as long as the styles are used.
        const Sprite* sprite = SpriteLibrary::instance->Find(name.RequireString());
        if (!sprite) name.Fail("there is no such sprite");
        return sprite;
    });
}

// The three readers fill separate fields, so their order decides only which mistake is reported
// first.
ParticleStyle ParticleStyle::Read(const Json& node) {
    ParticleStyle style;
    ReadBirth(node, style);
    ReadMotion(node, style);
    ReadLook(node, style);
    return style;
}

}  // namespace tarnholt
