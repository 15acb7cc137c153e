/*
 * Composes a figure's portrait as one SVG document out of the SVG art of its bones.
 * ComposePortrait poses and places the rig, then adds a group for each visible bone in drawing
 * order. Piece strips the bone's art of its outer element, makes its ids unique, tints it and
 * wraps it in the bone's transform.
 */
#include "battle/figures/figure_portrait.h"

#include <fmt/core.h>

#include <cmath>

#include "battle/figures/figure_armature.h"
#include "engine/animation/rig_library.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

/// A truck's panel is drawn grey, to be tinted.
constexpr Color PORTRAIT_SKIN = Color::Hex(0x6cc0b8);
// A hash sign and six hex digits.
constexpr size_t COLOR_LENGTH = 7;

std::string Contents(const std::string& svg) {
    // The search for the bracket starts at the svg element, so a prolog before it is skipped. The
    // end is the last closing tag, which keeps nested svg elements whole.
    const size_t begin = svg.find('>', svg.find("<svg")) + 1;
    return svg.substr(begin, svg.rfind("</svg>") - begin);
}

/// Pieces share one document, where their gradients must not share names.
void PrefixIds(std::string& svg, const std::string& prefix) {
    // Definitions and their url references get the same prefix and so still match: for bone 3, an
    // id "a" becomes "bone3_a" in both places.
    for (const std::string_view opening : {" id=\"", "url(#"}) {
        for (size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
            svg.insert(at + opening.size(), prefix);
        }
    }
}

void MultiplyColors(std::string& svg, Color tint) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    for (size_t at = svg.find("\"#"); at != std::string::npos; at = svg.find("\"#", at + 1)) {
        const auto color = Color::Parse(std::string_view(svg).substr(at + 1, COLOR_LENGTH));
        // Quoted text that starts with a hash sign but is no colour stays as it is.
        if (!color) continue;
        // Each channel is scaled by the tint: #808080 under a tint of 0.5 becomes #404040.
        const Color c = *color * tint;
        svg.replace(at + 1, COLOR_LENGTH, fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b)));
    }
}

std::string Piece(const Sprite& sprite, const PlacedBone& bone, int index, Color tint) {
    std::string contents = Contents(sprite.Svg());
    // The prefix comes from the bone and not from the sprite, so two bones that share a sprite
    // still get different ids.
    PrefixIds(contents, fmt::format("bone{}_", index));
    if (tint != WHITE) MultiplyColors(contents, tint);
    const Affine& m = bone.transform;
    return fmt::format(R"svg(<g transform="matrix({:f} {:f} {:f} {:f} {:f} {:f})" opacity="{:f}">{}</g>)svg", m.x.x,
                       m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y, bone.alpha, contents);
}

Pose PortraitPose(const Rig& rig, const Json& portrait) {
    // A copy, because the mask is hidden in it below and the rig's own poses must stay unchanged.
    Pose pose = rig.rest;
    if (const Json* name = portrait.Find("pose")) {
        const auto found = rig.poses.find(name->RequireString());
        if (found == rig.poses.end()) name->Fail("no such pose");
        pose = found->second;
    }
    if (const int mask = rig.FindPoint(FigurePoint::MASK); mask != NO_BONE) pose[mask].alpha = 0;
    return pose;
}

}  // namespace

std::string ComposePortrait(const Rig& rig, std::string_view kind) {
    const Json& portrait = rig.properties.Require(rig.properties.Has(kind) ? kind : "thumb");
    const auto& box = portrait.Require("box").RequireItems(4);
    // The arguments are numbered because width and height appear twice: a box of 10, 20, 64, 48
    // gives a size of 64 by 48 and a viewBox of "10 20 64 48".
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">)",
                    box[0].RequireInt(), box[1].RequireInt(), box[2].RequireInt(), box[3].RequireInt());

    const RigLook& look = RigLibrary::instance->GetLook(rig, ARMIES[0]);
    const std::vector<PlacedBone> placed = rig.Place(PortraitPose(rig, portrait));
    const int skin = rig.FindPoint(FigurePoint::SKIN);
    // SVG paints later elements over earlier ones, so the pieces must be added from back to front.
    // The index names the bone, not its place in the order.
    for (const int index : rig.drawOrder) {
        const PlacedBone& bone = placed[index];
        if (!bone.Shows()) continue;
        svg += Piece(*look.sprites[bone.sprite], bone, index, index == skin ? PORTRAIT_SKIN : rig.bones[index].tint);
    }
    return svg + "</svg>";
}

}  // namespace tarnholt
