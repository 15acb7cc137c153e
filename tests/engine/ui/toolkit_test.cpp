/*
 * Plays taps, drags, wheel turns and typing into a canvas and checks what the widgets make of
 * them. Buttons append their names to `clicks`, so one string shows which were hit and in what
 * order. Positions are taken from the laid-out objects and converted to screen pixels, while
 * scroll offsets are in canvas units. Input that is posted takes effect only when a frame is
 * stepped.
 */
#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace tarnholt {
namespace {

class ToolkitTest : public EngineTest {
protected:
    ToolkitTest() { canvas.Add<Canvas>(); }

    static Vec2 MiddleOf(const GameObject& object) { return Canvas::ToScreen(object.WorldRect().Center()); }

    GameObject& AddButton(GameObject& parent, const std::string& name) {
        GameObject& button = parent.AddChild(name);
        button.size = {100, 50};
        // `name` is captured by value, since the parameter may refer to a temporary that is gone
        // by the time of a click.
        button.Add<Button>().onClick.Connect(&button, [this, name] { clicks += name; });
        return button;
    }

    /// Ten rows, "0" to "9", of which two show.
    ScrollView& AddList() {
        // The view is 100 high and the rows 50 each, so the content is 500 high and the offset can
        // reach 400.
        auto& view = ScrollView::AddTo(canvas.AddChild("list").Place(Anchor::CENTER, {}, {100, 100}),
                                       ScrollView::Axis::VERTICAL);
        view.Content().Add<StackLayout>(StackLayout::Axis::COLUMN).fitHeight = true;
        for (int row = 0; row < 10; ++row) AddButton(view.Content(), std::to_string(row));
        // Runs the layout once, so that tests can ask for the positions of rows.
        Step();
        return view;
    }

    GameObject& canvas = Root().AddChild("canvas");
    std::string clicks;
};

TEST_F(ToolkitTest, AnchorsHoldThingsToTheEdgesOfAnyScreen) {
    const GameObject& corner = canvas.AddChild("corner").Place(Anchor::TOP_RIGHT, {-10, -10}, {40, 40});
    for (const auto& [screen, units] : {std::pair{PixelSize{2400, 1080}, Vec2{1000, 450}}, {{1024, 768}, {800, 600}}}) {
        Screen::instance->Resize(screen);
        // The origin is the middle of the screen: at 1000 by 450 units the corner's outer edge is
        // expected at (490, 215).
        EXPECT_LT(Length(corner.WorldRect().max - (units / 2.f - 10.f)), 0.01f);
    }
}

TEST_F(ToolkitTest, AClipHidesItsContentFromTaps) {
    // The list reaches down to -50, and row "2" would lie from -100 to -50, just where this button
    // is. A tap there must pass the clipped row and hit the button.
    AddButton(canvas, "behind").MoveTo({0, -75});
    const ScrollView& list = AddList();
    Tap(MiddleOf(*list.Content().Find("1")));
    Tap(MiddleOf(*list.Content().Find("2")));
    EXPECT_EQ(clicks, "1behind");
}

TEST_F(ToolkitTest, ADragScrollsInsteadOfClickingAndTheEndsSpringBack) {
    const ScrollView& list = AddList();
    const Vec2 middle = MiddleOf(list.Object());
    // The 120 pixels are 75 canvas units here, less the distance used up before a press counts as
    // a drag.
    Drag(middle + Vec2{0, 60}, middle - Vec2{0, 60}, 60);
    EXPECT_NEAR(list.Offset(), 75 - EventSystem::DRAG_THRESHOLD, 3);

    // Pulls past the start, which the list follows into negative offsets before it springs back to
    // exactly 0. Both drags began on a row, yet none may click.
    Drag(middle, middle + Vec2{0, 300});
    EXPECT_LT(list.Offset(), 0);
    Wait(1);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(clicks, "");

    // The wheel event carries notches in `position`, not a place, so the pointer is moved over the
    // list first.
    Input::instance->Post({.position = middle});
    Input::instance->Post({.type = InputEvent::Type::WHEEL, .position = {0, -100}});
    Wait(1);
    EXPECT_EQ(list.Offset(), 400);
}

TEST_F(ToolkitTest, ASnappingListComesToRestOnWholeRows) {
    ScrollView& list = AddList();
    list.snapsToItems = true;
    const Vec2 middle = MiddleOf(list.Object());
    for (const float pull : {60.f, 95.f, 140.f}) {
        Drag(middle + Vec2{0, pull / 2}, middle - Vec2{0, pull / 2}, 60);
        Wait(1);
        // std::remainder gives the signed distance to the nearest row: 99.9 yields -0.1, where
        // fmod would yield 49.9.
        EXPECT_NEAR(std::remainder(list.Offset(), 50.f), 0, 0.2f) << "after a pull of " << pull;
        // Going back to the start would also be a whole row, so that is ruled out here.
        EXPECT_GT(list.Offset(), 0);
    }
}

// Rows are 50 apart and a notch is 70: each notch moves on to the nearest whole row past the last, and a touchpad's
// quarter notches add up to one.
TEST_F(ToolkitTest, ASnappingListRestsOnWholeRowsAfterTheWheel) {
    ScrollView& list = AddList();
    list.snapsToItems = true;
    Input::instance->Post({.position = MiddleOf(list.Object())});
    // From 100, a quarter notch reaches 117.5 and settles back on 100; the second makes it 135,
    // which is nearest to 150. Twenty notches stop at the end, 400.
    for (const auto& [notches, offset] : {std::pair{-1.f, 50.f},
                                          {-1.f, 100.f},
                                          {-0.25f, 100.f},
                                          {-0.25f, 150.f},
                                          {1.f, 100.f},
                                          {-20.f, 400.f},
                                          {-1.f, 400.f}}) {
        Input::instance->Post({.type = InputEvent::Type::WHEEL, .position = {0, notches}});
        Wait(1);
        EXPECT_NEAR(list.Offset(), offset, 0.2f) << "after " << notches << " notches";
    }
}

TEST_F(ToolkitTest, ATapWithinOneFrameClicksWhereTheFingerWas) {
    const Vec2 pixel = MiddleOf(AddButton(canvas, "a"));
    // Leaves another pointer elsewhere, then presses and lifts finger 7 before a frame runs. The
    // click must go by the position in the events.
    Input::instance->Post({.position = {1, 1}});
    Input::instance->Post({.type = InputEvent::Type::POINTER_DOWN, .position = pixel, .pointer = 7});
    Input::instance->Post({.type = InputEvent::Type::POINTER_UP, .position = pixel, .pointer = 7});
    Step(2);
    EXPECT_EQ(clicks, "a");

    // Set on the canvas, this must also silence the button beneath it.
    canvas.interactable = false;
    Tap(pixel);
    EXPECT_EQ(clicks, "a");
}

TEST_F(ToolkitTest, TextWrapsThenShrinksThenIsCut) {
    const TextStyle style{.size = 20, .minSize = 12, .wrap = true};
    const std::string text = "Hold the line at all costs";
    EXPECT_EQ(TextLayout(text, style, {120, 100}).FontSize(), 20);

    const TextLayout shrunk(text, style, {120, 36});
    EXPECT_LT(shrunk.FontSize(), 20);
    EXPECT_FALSE(shrunk.IsCut());

    // Adds an invalid byte, a control character and 500 letters with no place to break, so that
    // even the smallest size can't fit.
    const TextLayout cut(text + "\xff\x01" + std::string(500, 'W'), style, {60, 30});
    EXPECT_TRUE(cut.IsCut());
    EXPECT_LE(cut.Size().x, 60.1f);
    EXPECT_LE(cut.Size().y, 30.1f);
}

// Too narrow for the whole compound: one that may break keeps its size, the others shrink to stay whole.
TEST_F(ToolkitTest, ACompoundBreaksAtItsHyphenOnlyBetweenPiecesOfThreeLettersOrMore) {
    const TextStyle style{.size = 20, .minSize = 8, .wrap = true};
    for (const auto& [text, breaks] :
         {std::pair{"lance-flammes", true}, {"Wi-Fi", false}, {"Dépensez-le", false}, {"a-b-c-d", false}}) {
        // Measures the text without limits, then offers 80 % of that width and height enough for a
        // second line.
        const float width = TextLayout(text, style, {}).Size().x;
        const TextLayout layout(text, style, {width * 0.8f, 100});
        EXPECT_EQ(layout.FontSize() == 20, breaks) << text;
    }
}

TEST_F(ToolkitTest, ATextFieldEditsCharactersAndKeepsTheKeysToItself) {
    GameObject& box = canvas.AddChild("field").Place(Anchor::CENTER, {}, {60, 40});
    auto& field = box.Add<TextField>(box.AddChild("text").Stretch().Add<Label>());
    Tap(MiddleOf(box));
    Input::instance->Post({.type = InputEvent::Type::TEXT, .text = "A long name, ß🙂я"});
    // LEFT puts the caret before я, BACKSPACE must remove the whole four-byte emoji, and BACK
    // leaves the field without reaching the game.
    for (const Key key : {Key::LEFT, Key::BACKSPACE, Key::BACK})
        Input::instance->Post({.type = InputEvent::Type::KEY, .key = key});
    Step();
    EXPECT_EQ(field.Text(), "A long name, ßя");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Input::instance->WasPressed(Key::BACK));
}

}  // namespace
}  // namespace tarnholt
