/*
 * Runs small object trees frame by frame and compares the steps that their components report with
 * the exact order expected. Recorder appends lines to a list owned by the fixture, Step advances
 * the engine, and Take hands the list over and empties it, so an expectation covers only what
 * happened since the Take before it. The tests of signals and scene loading write to the same
 * list, which shows their callbacks in order with each other and with the life cycle.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_manager.h"
#include "support/engine_test.h"

namespace tarnholt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

/// Writes its life cycle to a list, and runs `then` after each step.
class Recorder : public Component {
public:
    explicit Recorder(Events& events) : _events(events) {}
    std::function<void(const std::string&)> then;

private:
    void OnCreate() override { _Note("create"); }
    void OnEnable() override { _Note("enable"); }
    void OnStart() override { _Note("start"); }
    void Update() override { _Note("update"); }
    void LateUpdate() override { _Note("late"); }
    void OnDisable() override { _Note("disable"); }
    void OnDestroy() override { _Note("destroy"); }

    // The line is stored before `then` runs, so a callback that hides or destroys the object still
    // leaves the step that triggered it in the list.
    void _Note(const std::string& step) {
        _events.push_back(Object().name + " " + step);
        if (then) then(step);
    }

    Events& _events;
};

class SceneTest : public EngineTest {
protected:
    // Ends the engine while `events` still exists, because a Recorder destroyed with it may still
    // write there. The base destructor would be too late: members of this class are gone by then.
    ~SceneTest() override { engine.reset(); }
    Events Take() { return std::exchange(events, {}); }

    Events events;
};

TEST_F(SceneTest, ATemplateIsCreatedWholeThenEnabledThenStarted) {
    const auto build = [&](GameObject& object) {
        object.Add<Recorder>(events);
        object.AddChild("b").Add<Recorder>(events);
        // Inactive in itself, so waking its parent does not reach it, and no line with "asleep"
        // may turn up below.
        object.AddChild("asleep", false).Add<Recorder>(events);
    };
    // The final `false` keeps the whole tree inactive: a frame passes without even a create step,
    // and SetActive(true) then runs create and enable at once, leaving start for the next frame.
    GameObject& a = Root().Instantiate("a", build, false);
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    a.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

    // The frame spent inactive brings no update, and waking again repeats neither create nor
    // start.
    a.SetActive(false);
    Step();
    a.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a enable", "b enable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a update", "b update", "a late", "b late"));
}

TEST_F(SceneTest, AnObjectThatHidesItselfWhenCreatedIsNeverEnabled) {
    Root().Instantiate("a", [&](GameObject& object) {
        // Hides `a` from within its own OnCreate. That stops the rest of the activation, so `b` is
        // not even created, and `a` reports no disable because it was never enabled.
        object.Add<Recorder>(events).then = [&object](const std::string&) { object.SetActive(false); };
        object.AddChild("b").Add<Recorder>(events);
    });
    Step();
    EXPECT_THAT(Take(), ElementsAre("a create"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    GameObject& a = Root().AddChild("a");
    const Handle<Recorder> child = &a.AddChild("b").Add<Recorder>(events);
    child->then = [&](const std::string& step) {
        if (step != "update") return;
        // Destroys `b` directly and again through its parent. It must still finish the frame with
        // its late step, keep its handle until then, and report disable and destroy once.
        child->Object().Destroy();
        a.Destroy();
        EXPECT_TRUE(child);
    };
    // Drops "b create" and "b enable", which were reported as soon as the component was added.
    Take();
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("b start", "b update", "b late", "b disable", "b destroy"));

    // Even if the new component takes over the freed place, the old handle must stay empty.
    Root().AddChild("next").Add<Recorder>(events);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Object(), std::logic_error);
}

TEST_F(SceneTest, RecyclingEndsHandlesSubscriptionsAndSequences) {
    Component& unit = Root().AddChild("unit").Add<Component>();
    const Handle<Component> before = &unit;
    Signal<> signal;
    int calls = 0;
    signal.Connect(&unit, [&] { ++calls; });
    // A delay of 0 still waits for a frame, so recycling comes first and has a pending call to
    // cancel.
    unit.Invoke(0, [&] { ++calls; });

    unit.Object().Recycle();
    signal.Raise();
    Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(before);
    // The component itself lives on: a handle made now is valid, while the one from before the
    // recycling is not.
    EXPECT_TRUE(Handle(&unit));
}

TEST_F(SceneTest, ASignalMayBeChangedOrDestroyedWhileItIsRaised) {
    auto signal = std::make_unique<Signal<>>();
    Tracked listener;
    // Declared ahead of the Connect calls because the first slot captures both by reference.
    Connection first{}, second{};
    first = signal->Connect(&listener, [&] {
        events.push_back("first");
        signal->Disconnect(first);
        signal->Disconnect(second);
        signal->Connect(&listener, [&] { signal.reset(); });
        signal->Connect(&listener, [&] { events.push_back("after the end"); });
    });
    second = signal->Connect(&listener, [&] { events.push_back("second"); });
    signal->Connect(&listener, [&] { events.push_back("third"); });

    // In the first round, "second" is disconnected before its turn, and the two slots added
    // meanwhile have to wait. In the next round "third" runs, then the signal is destroyed by its
    // own slot, which must keep "after the end" from running.
    signal->Raise();
    EXPECT_THAT(Take(), ElementsAre("first", "third"));
    signal->Raise();
    EXPECT_THAT(Take(), ElementsAre("third"));
}

TEST_F(SceneTest, ABackgroundLoadWaitsForItsActivationAndSparesWhatIsKept) {
    SceneManager& scenes = *SceneManager::instance;
    scenes.Register("first", [](GameObject&) {});
    scenes.Register("second", [&](GameObject& scene) { scene.Add<Recorder>(events); });
    GameObject& first = scenes.Load("first");
    const Handle<GameObject> kept = &first.AddChild("kept"), dropped = &first.AddChild("dropped");
    scenes.KeepAcrossScenes(*kept);

    SceneLoad& load = scenes.LoadInBackground("second");
    load.allowActivation = false;
    // Bound to the object that outlives the first scene, since a subscription ends with its
    // listener.
    load.OnCompleted.Connect(kept.Get(), [&] { events.push_back("now " + scenes.ActiveName()); });
    Step(5);
    EXPECT_EQ(load.progress, SceneLoad::READY);
    EXPECT_THAT(Take(), IsEmpty());

    load.allowActivation = true;
    Step();
    // Completion falls between enable and start, when the active name is already the new one.
    EXPECT_THAT(Take(), ElementsAre("second create", "second enable", "now second", "second start", "second update",
                                    "second late"));
    EXPECT_TRUE(kept && !dropped);
}

}  // namespace
}  // namespace tarnholt
