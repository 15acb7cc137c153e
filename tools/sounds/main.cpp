#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

#include "sounds/catalogue.h"

namespace {

using namespace tarnholt::Synth;

void Write(const Entry& entry, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / (std::string(entry.name) + ".wav");
    std::ofstream file(path, std::ios::binary);
    file << EncodeWav(Render(entry)) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void WriteAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::future<void>> jobs;
    for (const Entry& entry : Catalogue()) jobs.push_back(std::async(std::launch::async, Write, entry, folder));
    for (auto& job : jobs) job.get();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: tarnholt-sounds FOLDER\nWrites every sound of the game into the folder.\n";
        return 2;
    }
    try {
        WriteAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "tarnholt-sounds: " << error.what() << '\n';
        return 1;
    }
}
