#pragma once

#include <string>

namespace tarnholt {

/// One second of 16-bit mono silence at 8192 Hz.
inline std::string WaveFile() {
    using namespace std::string_literals;
    return "RIFF\x24\x40\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x40\0\0\2\0\x10\0data\0\x40\0\0"s +
           std::string(0x4000, '\0');
}

}  // namespace tarnholt
