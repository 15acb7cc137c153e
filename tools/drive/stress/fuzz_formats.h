#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarnholt {

class Driver;
class Monkey;
class Random;

/// A kind of document that reaches the game from outside its code.
struct FuzzFormat {
    /// What a format's `play` has to work with. The game has a save, and has not started.
    struct Table {
        Driver& driver;
        Monkey& monkey;
        Random& random;
        const std::string& document;
    };

    std::string_view name;
    /// The file of the assets that is the sound document, and that the damaged one replaces. Without one, `sample`
    /// gives the sound document.
    std::string_view asset;
    std::string (*sample)(Driver&);
    std::string (*mutate)(const std::string&, Random&);
    /// The reader alone, which is quick. It refuses a document with a ContentError.
    void (*read)(const std::string&);
    /// The whole game, on a document that the reader has taken.
    void (*play)(const Table&);
};

std::span<const FuzzFormat> FuzzFormats();

}  // namespace tarnholt
