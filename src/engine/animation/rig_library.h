#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/base/handle.h"

namespace tarnholt {

class Sprite;

/// A rig's sprites in one of its looks.
struct RigLook {
    /// In the order of Rig::sprites.
    std::vector<const Sprite*> sprites;
    /// No part of the figure gets farther from its ground point than this, in any clip; before the rig's own scale.
    float reach = 0;
};

/// Finds rigs by name, reading each from figures/<name>.json on first use. What it hands out lives as long as the
/// engine, so a plain pointer holds it.
class RigLibrary : public Tracked {
public:
    static inline Handle<RigLibrary> instance;

    RigLibrary() { instance = this; }

    /// Null when there is no such file. A malformed one is a ContentError.
    const Rig* Find(std::string_view name);
    /// A missing rig is a ContentError too.
    const Rig& Get(std::string_view name);
    /// Every figure; the files under rigs/ are only there to be extended.
    std::vector<std::string> Names() const;
    /// A missing sprite is a ContentError.
    const RigLook& GetLook(const Rig& rig, const std::string& look);

private:
    /// The document laid over the one that it extends.
    Json _ReadDocument(std::string_view name, int depth);

    std::map<std::string, Rig, std::less<>> _rigs;
    /// Most figures extend one of a few documents, which are read once, with whatever they extend in turn.
    std::map<std::string, Json, std::less<>> _bases;
    std::map<std::pair<const Rig*, std::string>, RigLook> _looks;
};

/// The name of a sprite with its "{army}" filled in.
std::string SpriteNameInLook(std::string name, std::string_view look);

/// Lays a figure document over the one that it extends: objects merge key by key, and null removes.
void ExtendFigureDocument(Json& base, const Json& extension);

}  // namespace tarnholt
