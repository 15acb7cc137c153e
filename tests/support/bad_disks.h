#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace tarnholt {

/// While it lives, no file can be written.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_limit); }

private:
    rlimit _limit{};
};

/// While it lives, the folder is read-only. Root, whom permissions do not bind, becomes somebody else meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        std::filesystem::permissions(_folder, std::filesystem::perms(0555));
        if (getuid() == 0) _isRoot = seteuid(65534) == 0;
    }
    ~ReadOnlyFolder() {
        if (!_isRoot || seteuid(0) == 0) std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
    }

private:
    std::filesystem::path _folder;
    bool _isRoot = false;
};

}  // namespace tarnholt
