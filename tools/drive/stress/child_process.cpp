/*
 * Forks a child for a trial and turns the way it ended into a verdict: empty for success, a
 * signal's description, or "Failed". In the child a timer calls Watch, which aborts once too many
 * ticks pass without ReportProgress, or once memory use passes its limit.
 */
#include "drive/stress/child_process.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <system_error>

#include "engine/base/worker_pool.h"

namespace tarnholt {
namespace {

/// The watch ticks in processor time, so a busy machine does not trip it.
constexpr int TICK_MICROSECONDS = 250000;
// At a quarter of a second a tick, 60 ticks are 15 seconds of processor time.
constexpr int MOST_TICKS = 60;
// Compared with the peak use of the process, so memory freed since then still counts.
constexpr long MOST_KILOBYTES = 2000000;

std::atomic<int> ticksSinceProgress = 0;

/// Aborting makes the sanitizers print where the trial was.
void Watch(int) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (++ticksSinceProgress < MOST_TICKS && usage.ru_maxrss < MOST_KILOBYTES) return;
    constexpr std::string_view MESSAGE = "the game hangs, or uses memory without bound\n";
    std::ignore = write(STDERR_FILENO, MESSAGE.data(), MESSAGE.size());
    std::abort();
}

int RunWatched(const std::function<void()>& trial) {
    std::signal(SIGVTALRM, Watch);
    const itimerval ticks{{0, TICK_MICROSECONDS}, {0, TICK_MICROSECONDS}};
    setitimer(ITIMER_VIRTUAL, &ticks, nullptr);
    try {
        trial();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

std::string RunInChild(const std::function<void()>& trial) {
    // Output still in the buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    // Only the thread that calls fork lives on in the child, so the pool's threads would be
    // missing there.
    if (WorkerPool* pool = WorkerPool::Shared()) pool->Stop();
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (child == 0) std::exit(RunWatched(trial));

    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return strsignal(WTERMSIG(status));
    return WEXITSTATUS(status) == EXIT_SUCCESS ? "" : "Failed";
}

std::string KilledVerdict() { return strsignal(SIGKILL); }

void ReportProgress() { ticksSinceProgress = 0; }

}  // namespace tarnholt
