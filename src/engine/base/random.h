#pragma once

#include <cstdint>
#include <iterator>

namespace tarnholt {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    /// The stream for everything that decides an outcome.
    static Random& Rules();
    /// The stream for what is only seen or heard. Drawing from it never changes a battle.
    static Random& Cosmetic();
    static void SeedStreams(uint64_t seed);

    uint64_t Next() {
        uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    /// Uniform over [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    /// Uniform between the two bounds.
    float Float(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform over [min, max); min when that is empty.
    int Int(int min, int max);

    /// One element of a list that is not empty.
    template <typename List>
    const auto& Pick(const List& list) {
        return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
    }

private:
    uint64_t _state;
};

}  // namespace tarnholt
