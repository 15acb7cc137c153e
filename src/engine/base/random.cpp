/*
 * Holds the two shared streams, their seeding and the bounded integer draw.
 */
#include "engine/base/random.h"

namespace tarnholt {

Random& Random::Rules() {
    static Random stream;
    return stream;
}

Random& Random::Cosmetic() {
    static Random stream;
    return stream;
}

void Random::SeedStreams(uint64_t seed) {
    Random seeder(seed);
    // The order is part of the result: Rules takes the seeder's first number.
    Rules() = Random(seeder.Next());
    Cosmetic() = Random(seeder.Next());
}

int Random::Int(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can exceed an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

}  // namespace tarnholt
