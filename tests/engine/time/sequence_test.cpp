/*
 * Drives sequences, delayed calls and tweens by stepping the engine, and checks when they run and
 * when they stop. Counter supplies a sequence that would go on forever, so that only the ending
 * under test can stop it. The timing tests count on sixty steps to the second.
 */
#include "engine/time/tween.h"
#include "support/engine_test.h"

namespace tarnholt {
namespace {

class Counter : public Component {
public:
    explicit Counter(int& count) : _count(count) {}

    /// Counts at once and then every frame, calling `interrupt` at the second count.
    Sequence Count(std::function<void()> interrupt) {
        while (true) {
            if (++_count == 2) interrupt();
            co_await NextFrame();
        }
    }

    // Puts a second sequence around the first, so an ending has to take down both.
    Sequence CountThroughAnother(std::function<void()> interrupt) { co_await Count(std::move(interrupt)); }

private:
    int& _count;
};

using SequenceTest = EngineTest;

TEST_F(SequenceTest, ASequenceCanEndItselfInEveryWay) {
    Routine routine;
    const std::function<void(Counter&)> endings[] = {
        [&](Counter&) { routine.Stop(); },
        [](Counter& owner) { owner.StopAllSequences(); },
        [](Counter& owner) { owner.Object().Destroy(); },
        [](Counter& owner) {
            // Hiding ends the sequence for good: showing the object again at once must not revive
            // it.
            owner.Object().SetActive(false);
            owner.Object().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        int count = 0;
        Counter& counter = Root().AddChild("counter").Add<Counter>(count);
        // The first count happens inside StartSequence. `end` runs a frame later, when `routine`
        // is set, and from within the sequence it ends; the other steps must add nothing to the 2.
        routine = counter.StartSequence(counter.CountThroughAnother([&] { end(counter); }));
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(routine.IsRunning());
        Step(4);
        EXPECT_EQ(count, 2);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(SequenceTest, PauseStopsGameTimeButNotRealTime) {
    Component& owner = Root().Add<Component>();
    bool game = false, real = false;
    owner.Invoke(1, [&] { game = true; });
    owner.Invoke(
        1, [&] { real = true; }, Clock::REAL);

    Time::SetScale(0);
    Step(59);
    EXPECT_FALSE(real);
    Step();
    EXPECT_TRUE(real && !game);

    Time::SetScale(1);
    // One frame of five seconds. Game time stood still until now, so Now() shows this frame alone,
    // cut to the longest allowed.
    engine->Step(5);
    EXPECT_DOUBLE_EQ(Time::Now(), Time::LONGEST_FRAME);
    Wait(0.9);
    EXPECT_TRUE(game);
}

TEST_F(SequenceTest, ARepeatingCallDoesNotDrift) {
    int calls = 0;
    // 0.21 s is 12.6 frames. Counting each delay from the actual call would stretch it to 13
    // frames and give 96 calls in 21 s instead of 100.
    Root().Add<Component>().InvokeRepeating(0.21, 0.21, [&] { ++calls; });
    Wait(21);
    EXPECT_EQ(calls, 100);
}

TEST_F(SequenceTest, ATweenLandsExactlyAndOutlivesItsObjectHarmlessly) {
    Component& owner = Root().Add<Component>();
    GameObject& moved = Root().AddChild("moved").MoveTo({0.7f, 0});
    GameObject& doomed = Root().AddChild("doomed");
    int completed = 0;
    // 0.33 s ends between two frames and OUT_BACK overshoots, so the exact target has to be set at
    // the end.
    const TweenOptions options{.duration = 0.33f, .ease = Ease::OUT_BACK, .onComplete = [&] { ++completed; }};
    TweenPosition(owner, moved, {0.1f, 3}, options);
    TweenAlpha(owner, doomed, 0, options);
    // The tween belongs to `owner`, so it runs on without its object and still completes.
    doomed.Destroy();

    Wait(0.5);
    EXPECT_EQ(Vec2(moved.position), Vec2(0.1f, 3));
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace tarnholt
