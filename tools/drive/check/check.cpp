/*
 * Runs the content checks in one game and gathers their findings in a single list. The list goes
 * to stderr and its size to stdout. The inner block ends that game before the translation check
 * opens games of its own, so the texts and the table are copied out first.
 */
#include "drive/check/check.h"

#include <fmt/core.h>

#include "core/startup/main.h"
#include "drive/driver.h"
#include "engine/base/content_error.h"
#include "engine/platform/assets.h"

namespace tarnholt {

void TryLoading(Problems& problems, const std::function<void()>& load) {
    try {
        // Only a ContentError becomes a problem; any other exception passes through.
        load();
    } catch (const ContentError& error) {
        problems.emplace_back(error.what());
    }
}

bool RunCheck(const Options& options) {
    Options direct = options;
    direct.scene = Main::MAIN_SCENE;
    Problems problems;
    TextUses texts;
    std::string table;
    {
        Driver driver(direct);
        driver.Game();
        CheckAssets(problems);
        CheckReferences(problems);
        CheckRules(problems);
        CollectContentTexts(texts);
        table = Assets::instance->ReadText("localization.csv");
    }
    CheckTranslations(options, table, std::move(texts), problems);

    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("content check: {} problems\n", problems.size());
    return problems.empty();
}

}  // namespace tarnholt
