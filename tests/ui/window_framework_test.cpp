/*
 * Tests the window stack and what hangs on it: the shared chrome, closing animations, the queue,
 * lists, popups, logs and notices. Open() shows a Probe under a given name and returns a handle
 * that turns false once the window is destroyed, so most tests simply ask which handles are still
 * set. Chrome() condenses the visible bars and buttons into the same flags that windows are opened
 * with, so the two can be compared directly. The main menu is closed first, leaving the stack to
 * the probes.
 */
#include "engine/ui/canvas.h"
#include "support/ui_test.h"
#include "ui/framework/hidecrate.h"
#include "ui/framework/popup_component_ctrl.h"
#include "ui/main_menu/main_menu_window_ctrl.h"
#include "ui/theme/theme.h"

namespace tarnholt {
namespace {

using namespace Theme;

/// Counts its purchases and its back clicks. It closes on either.
class Probe : public ClosableWindowCtrl {
public:
    static Probe& Build(GameObject& root) {
        auto& probe = root.Add<Probe>();
        MakeAnimated(probe);
        // The purchase is counted before the close, so a second tap that still reached the button
        // would show as 2.
        AddButton(root, "BuyButton", Sized(120, 48), "BUY").OnClick(probe, [&probe] {
            ++probe.purchases;
            probe.Close();
        });
        return probe;
    }

    void OnClickBackButton() override { Close(); }

    int purchases = 0;
};

class WindowFrameworkTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MainMenuWindowCtrl::instance->Close();
        Settle();
    }

    static Handle<Probe> Open(const std::string& name, WindowOptions options) {
        // The window is looked up by name after the call, so one that was put in the queue instead
        // of shown yields an empty handle.
        Windows().ShowWindow({name, Probe::Build}, std::move(options));
        return static_cast<Probe*>(Windows().FindOpenWindow(name));
    }

    /// The flags of the chrome that shows.
    static unsigned Chrome() {
        const WindowController& w = Windows();
        const std::pair<GameObject*, unsigned> parts[] = {{w.BG, Show::BG},
                                                          {w.BackButton, Show::BACK},
                                                          {w.HomeButton, Show::HOME},
                                                          {w.CashResourcePanel, Show::CASH},
                                                          {w.CoinResourcePanel, Show::COIN},
                                                          {w.FuelResourcePanel, Show::FUEL},
                                                          {w.TruckContainer, Show::TRUCK}};
        unsigned flags = 0;
        // Reads each part's own switch, not whether its parents are active.
        for (const auto& [part, flag] : parts) flags |= part->IsActiveSelf() ? flag : 0;
        return flags;
    }
};

TEST_F(WindowFrameworkTest, ChromeBelongsToTheFullWindowAndBackGoesDownTheStack) {
    const unsigned chrome = Show::BG | Show::NAVIGATION | Show::CASH | Show::TRUCK;
    const auto options = MakeOptions(chrome);
    options->title = "MAP";
    const auto map = Open("Map", options);
    // Show::OVER lays the lobby on top of the map without taking over the chrome: its BACK and
    // COIN flags change nothing, and the map's flags stay in force.
    const auto lobby = Open("Lobby", MakeOptions(Show::OVER | Show::BACK | Show::COIN));
    EXPECT_EQ(Chrome(), chrome);

    Click("HomeButton");
    EXPECT_TRUE(lobby && map) << "the top window has no home action";
    Click("BackButton");
    EXPECT_FALSE(lobby);
    EXPECT_EQ(Chrome(), chrome);
    EXPECT_EQ(TextOf("TitleText"), "MAP");

    Click("BackButton");
    EXPECT_FALSE(map);
    // With the last window gone, background, navigation and truck disappear, but the cash panel
    // stays.
    EXPECT_EQ(Chrome(), Show::CASH) << "resource panels outlast their window";
    EXPECT_FALSE(Shown("TitleText"));
}

TEST_F(WindowFrameworkTest, AClosingWindowTakesNoSecondTapAndLeavesItsSuccessorsChromeAlone) {
    const auto window = Open("Offer", MakeOptions(Show::BG, "offer"));
    Settle();
    // The canvas centre is where the buy button stands. The second tap follows without settling,
    // so it lands while the window is still playing its hide animation.
    Tap(Canvas::ToScreen(Vec2{}));
    Tap(Canvas::ToScreen(Vec2{}));
    ASSERT_TRUE(window->IsActive());
    EXPECT_EQ(window->purchases, 1);

    // The next window takes the background while the old one is still closing. Neither the
    // repeated Close() nor the end of the animation may switch that background off.
    Open("Next", MakeOptions(Show::BG));
    window->Close();
    Settle();
    EXPECT_EQ(Chrome(), Show::BG);
}

TEST_F(WindowFrameworkTest, ACachedWindowShownDuringItsHideAnimationStaysAndWorks) {
    const auto first = Open("Offer", MakeOptions(Show::PLAIN, "offer"));
    first->Close();
    // Three steps leave the hide animation part way, so the window is reopened before it has
    // finished.
    Step(3);
    EXPECT_EQ(Open("Offer", MakeOptions(Show::PLAIN, "offer")), first);
    // Long enough for a hide animation that was not cancelled to run out, which would leave the
    // window faded or gone.
    Wait(1);
    EXPECT_EQ(first->Object().alpha, 1);
    Click("BuyButton");
    EXPECT_EQ(first->purchases, 1);
}

TEST_F(WindowFrameworkTest, QueuedWindowsFollowOneAnother) {
    // Null options put a window in the queue, while windows with options open at once. Closing
    // such an unqueued window does not move the queue on; only closing First lets Second in.
    const auto first = Open("First", nullptr);
    EXPECT_FALSE(Open("Second", nullptr));
    Open("Unqueued", MakeOptions())->Close();
    EXPECT_FALSE(IsOpen("Second"));
    first->Close();
    EXPECT_TRUE(IsOpen("Second"));
}

TEST_F(WindowFrameworkTest, ClosesWaitForTheCrateAndAllOfItRunsWhileTheGameIsPaused) {
    Battle().Pause(true);
    const auto purchase = Open("Purchase", MakeOptions(Show::OVER));
    const auto crate = Open("Crate", MakeOptions(Show::OVER));
    auto& ending = crate->Object().Add<hidecrate>();
    ending.Panel = &crate->Object();
    // From here closes are held back: the purchase window is still there a second after its
    // Close(), until hidecrates() runs. The purchase window then goes first and the crate itself
    // later, between 1 and 2.3 seconds after the call.
    crate->delaytrue();

    purchase->Close();
    Wait(1);
    EXPECT_TRUE(purchase);
    ending.hidecrates();
    Wait(1);
    EXPECT_TRUE(!purchase && crate);
    Wait(1.3);
    EXPECT_FALSE(crate);
}

TEST_F(WindowFrameworkTest, CloseAllWindowsSparesThoseWithoutButtons) {
    const auto plain = Open("Plain", MakeOptions());
    const auto lower = Open("Lower", MakeOptions(Show::BACK));
    const auto upper = Open("Upper", MakeOptions(Show::OVER | Show::HOME));
    // Back or home makes a window closable here, so Lower and Upper go, whether laid over another
    // or not, and Plain stays.
    Windows().CloseAllWindows();
    Settle();
    EXPECT_TRUE(plain && !lower && !upper);
}

RowTemplate Swatch() {
    return {"Swatch", [](GameObject& root) -> UIBehaviour& { return Sized(40, 40).ApplyTo(root).Add<UIBehaviour>(); }};
}

DataListComponentOptions Swatches(std::initializer_list<int> ids) {
    DataListComponentOptions rows(Swatch());
    for (const int id : ids) rows.Add(id);
    return rows;
}

TEST_F(WindowFrameworkTest, AListReusesItsRowsInTheirPlaces) {
    auto& list = Root().AddChild("List").Add<DataListComponentCtrl>();
    list.SetData(Swatches({3, 1, 2}));
    list.Clear();
    // Rows 3 and 2 keep the places they had in the first list, the row of 1 stays behind inactive,
    // and 4 is new and goes to the end. The children therefore do not follow the order of the
    // data.
    list.SetData(Swatches({4, 2, 3}));
    // An id that has no row must leave the list as it is.
    list.Remove(99);

    std::string shown;
    for (const auto& row : list.Object().Children()) shown += row->IsActiveSelf() ? row->name + " " : "- ";
    EXPECT_EQ(shown, "Swatch_3 - Swatch_2 Swatch_4 ");
}

TEST_F(WindowFrameworkTest, ThePopupStandsOnItsPointAndATapBesideItHidesIt) {
    PopupComponentOptions popup;
    popup.position = {50, -20, 0};
    popup.direction = PopupComponentCtrl::Direction::TOP;
    popup.listOptions = Swatches({0, 1, 2});
    Ui().ShowPopup(popup);
    Step();
    const Rect box = Shown("PopupComponent")->WorldRect();
    // With direction TOP the box grows upward from its point, so the middle of its lower edge lies
    // exactly there.
    EXPECT_EQ(box.At(Anchor::BOTTOM), Vec2(50, -20));
    // The box must have grown to hold its last row, not just the first.
    EXPECT_TRUE(box.Contains(Shown("Swatch_2")->WorldRect().max));

    Tap({20, 700});
    EXPECT_FALSE(Shown("PopupComponent") || Shown("PopupBlocker"));
}

TEST_F(WindowFrameworkTest, TheMessageLogHoldsThreeLinesWithPriorityOnTop) {
    const auto& lines = Ui().MessageLogContainer->Children();
    std::vector<Handle<GameObject>> made;
    for (const bool priority : {false, false, false, false, true}) {
        Ui().ShowMessageLog("Gas!", WHITE, priority);
        // A priority line enters at the front and an ordinary one at the back, so the newest line
        // is picked up from that end right after the call.
        made.emplace_back((priority ? lines.front() : lines.back()).get());
    }
    Step();
    ASSERT_EQ(lines.size(), 3u);
    // The priority line leads and the two oldest ordinary lines follow. When room runs out, lines
    // go from the back, so messages 2 and 3 are lost.
    EXPECT_TRUE(made[4] == lines[0].get() && made[0] == lines[1].get() && made[1] == lines[2].get());
}

TEST_F(WindowFrameworkTest, NoticesRunOnlyTheAnswerThatWasGiven) {
    std::string heard;
    const auto say = [&heard](char word) { return [&heard, word] { heard += word; }; };
    for (const char* control : {"Button2", "CloseButton", "Button1"}) {
        Ui().ShowAlertWindow("Title", "Question", "Yes", "No", say('y'), say('n'), true);
        Settle();
        Click(control);
    }
    for (const char* control : {"CloseButton", "FinishButton"}) {
        Ui().ShowAdWindow(say('$'));
        Settle();
        Click(control);
    }
    // Button2 gives n and Button1 gives y, in that order, and FinishButton gives $. Both close
    // buttons add nothing, so dismissing a window is not an answer.
    EXPECT_EQ(heard, "ny$");
    EXPECT_FALSE(Shown("AlertWindow") || Shown("AdWindow"));

    // The two seconds of the message must pass although the battle is paused: it is open at 1.9
    // and closed at 2.1.
    Battle().Pause(true);
    Ui().ShowMessageWindow("Locked!", 2);
    Wait(1.9);
    EXPECT_TRUE(IsOpen("MessageWindow"));
    Wait(0.2);
    EXPECT_FALSE(IsOpen("MessageWindow"));
}

}  // namespace
}  // namespace tarnholt
