#include "drive/check/check.h"

#include <fmt/core.h>

#include "core/startup/main.h"
#include "drive/driver.h"

namespace tarnholt {

bool RunCheck(const Options& options) {
    Options direct = options;
    direct.scene = Main::MAIN_SCENE;
    Driver driver(direct);
    driver.Game();

    Problems problems;
    CheckSprites(problems);

    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("content check: {} problems\n", problems.size());
    return problems.empty();
}

}  // namespace tarnholt
