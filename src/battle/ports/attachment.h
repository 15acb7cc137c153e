#pragma once

#include "engine/base/handle.h"

namespace tarnholt {

/// The place where a higher layer plugs its side of an interface into the battle. While nothing is attached, or once
/// the attached object is gone, calls go to the interface's own do-nothing answers, so callers never have to check.
template <typename Port>
class Attachment {
public:
    template <typename Implementation>
    void Attach(Implementation* implementation) {
        _attached = implementation;
        _identity = implementation->GetIdentity();
    }

    Port& Get() { return _identity.IsAlive() ? *_attached : _absent; }

private:
    Port* _attached = nullptr;
    Identity _identity;
    Port _absent;
};

}  // namespace tarnholt
