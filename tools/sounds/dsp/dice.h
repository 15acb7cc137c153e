#pragma once

#include <cstdint>
#include <string_view>

namespace tarnholt::Synth {

/// Random numbers that follow from a name alone, so a clip is the same in every build whatever happens to the others.
class Dice {
public:
    explicit Dice(std::string_view name) {
        for (const char letter : name) _state = _state * 131 + static_cast<unsigned char>(letter);
    }

    double Between(double low, double high) {
        _state = _state * 6364136223846793005u + 1442695040888963407u;
        return low + (high - low) * static_cast<double>(_state >> 32) * 0x1p-32;
    }

    /// A factor within `spread` of 1.
    double Vary(double spread) { return Between(1 - spread, 1 + spread); }

private:
    uint64_t _state = 1;
};

}  // namespace tarnholt::Synth
