/*
 * Draws the console's messages with a fixed pool of rows that are reused as the list scrolls.
 * OnCreate builds the panel, the rows and one details box. Update then reads the DebugListener
 * afresh each time: it sizes the content, places the box under the expanded message, scrolls if
 * needed and finally lays out the rows. That order matters, because the rows depend on both the
 * box's height and the scroll offset.
 */
#include "services/diagnostics/console_view.h"

#include "engine/base/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "services/diagnostics/debug_listener.h"
#include "services/plain_widgets.h"

namespace tarnholt {
namespace {

constexpr int SORTING_ORDER = 30000;
constexpr float HEIGHT = 300;
constexpr float MARGIN = 8;
constexpr float FOOTER_HEIGHT = 52;
constexpr float ROW_HEIGHT = 20;
// 300 / 20 + 1 gives 16 rows.
constexpr size_t ROW_COUNT = HEIGHT / ROW_HEIGHT + 1;
constexpr float TEXT_SIZE = 13;
constexpr float TEXT_INSET = 6;

/// A strip of the list with a text on it.
Label& AddStrip(GameObject& content, std::string name, Color ground, const TextStyle& style) {
    GameObject& strip = content.AddChild(std::move(name));
    strip.Add<Image>(ground);
    return strip.AddChild("Text").Stretch({TEXT_INSET, 1, TEXT_INSET, 1}).Add<Label>("", style);
}

// AddStrip hands back the label, but it is the strip around it that gets placed and switched on or
// off.
GameObject& StripOf(const Label& label) { return *label.Object().Parent(); }

}  // namespace

GameObject& ConsoleView::AddTo(DebugListener& console) {
    // The view keeps a reference to the console, so the console must outlive it.
    return console.Object().Instantiate("LogConsole", [&console](GameObject& root) {
        root.Add<Canvas>(SORTING_ORDER);
        root.Add<ConsoleView>(console);
    });
}

void ConsoleView::OnCreate() {
    GameObject& panel = PlainWidgets::AddPanel(Object(), "Panel", _console.m_Skin).SpanWidth(1, 0, HEIGHT);
    panel.Add<Blocker>();
    if (_console.m_CanExportLogs) {
        PlainWidgets::AddButton(panel, "ExportLogsButton", "Export Logs", [this] {
            _console.ExportLogs();
        }).Place(Anchor::BOTTOM_RIGHT, {-MARGIN, MARGIN}, {140, 40});
    }

    // The footer's 52 hold the 40-high export button and the margin of 8 below it, with 4 to
    // spare.
    const Insets insets{MARGIN, MARGIN, MARGIN, _console.m_CanExportLogs ? FOOTER_HEIGHT : MARGIN};
    _scroll = &ScrollView::AddTo(panel.AddChild("Messages").Stretch(insets), ScrollView::Axis::VERTICAL);
    for (size_t index = 0; index < ROW_COUNT; ++index) _AddRow(index);
    _details = &AddStrip(_scroll->Content(), "Details", BLACK.WithAlpha(0.6f),
                         {.size = TEXT_SIZE, .minSize = 0, .alignment = Anchor::TOP_LEFT, .wrap = true});
}

void ConsoleView::_AddRow(size_t index) {
    Label& label = AddStrip(_scroll->Content(), "Message", WHITE.WithAlpha(0.06f),
                            {.size = TEXT_SIZE, .minSize = TEXT_SIZE, .alignment = Anchor::LEFT});
    // The press looks up the row's message when it happens, because the row shows different
    // messages over time. It captures an index, since a pointer into _rows could dangle when the
    // vector grows.
    StripOf(label).Add<Button>().onClick.Connect(this, [this, index] { _console.ToggleEntry(_rows[index].message); });
    _rows.push_back({&label});
}

void ConsoleView::Update() {
    const size_t count = _console.m_Messages.size();
    // Worked out before the content grows, while MaxOffset still describes the old list. A reader
    // within one row of the end follows new messages; one who has scrolled further up is left
    // there.
    const bool followsNewest = count > _shownCount && _scroll->Offset() >= _scroll->MaxOffset() - ROW_HEIGHT;
    _shownCount = count;

    const float detailsHeight = _ShowDetails();
    // 100 messages and a box 60 high make 2060.
    _scroll->Content().size.y = static_cast<float>(count) * ROW_HEIGHT + detailsHeight;
    if (followsNewest) _scroll->ScrollTo(_scroll->MaxOffset());
    _ShowRows(detailsHeight);
}

float ConsoleView::_ShowDetails() {
    const int expanded = _console.m_ExpandedEntry;
    StripOf(*_details).SetActive(expanded != DebugListener::NONE_EXPANDED);
    if (expanded == DebugListener::NONE_EXPANDED) return 0;

    // Most messages have no trace; their box shows the text that the row may have had to cut.
    const DebugMessage& message = _console.m_Messages[expanded];
    _details->SetText(message.StackTrace.empty() ? message.Condition : message.StackTrace);
    _details->color = _console.GetColor(message.Type);
    // The text wraps within the content's width less an inset on each side, and its height depends
    // on that.
    const float height = _details->PreferredSize(_scroll->Content().Size().x - 2 * TEXT_INSET).y + TEXT_INSET;
    // With message 4 expanded the box starts at 100, right below that message's row, which begins
    // at 80.
    StripOf(*_details).SpanWidth(1, -static_cast<float>(expanded + 1) * ROW_HEIGHT, height);
    return height;
}

void ConsoleView::_ShowRows(float detailsHeight) {
    const int expanded = _console.m_ExpandedEntry;
    const float detailsTop = static_cast<float>(expanded + 1) * ROW_HEIGHT;
    // The part of the box that has scrolled past the top, taken off the offset so that the rest
    // counts in whole rows. With message 4 expanded, a box of 60 and an offset of 300, all 60 is
    // above; 240 / 20 is 12, and first becomes 11.
    const float detailsAbove = std::clamp(_scroll->Offset() - detailsTop, 0.0f, detailsHeight);
    const int first = std::max(0, ToInt((_scroll->Offset() - detailsAbove) / ROW_HEIGHT) - 1);

    // Any 16 consecutive messages fall into 16 different rows, message 35 into row 3, so none is
    // claimed twice.
    for (int index = first; index < first + static_cast<int>(ROW_COUNT); ++index) {
        // A message keeps its row while it is in view, so a press on it survives scrolling.
        Row& row = _rows[index % ROW_COUNT];
        const bool exists = index < static_cast<int>(_shownCount);
        StripOf(*row.label).SetActive(exists);
        if (!exists) continue;

        const DebugMessage& message = _console.m_Messages[index];
        row.message = index;
        row.label->SetText(message.Condition);
        row.label->color = _console.GetColor(message.Type);
        // Messages after the expanded one move down by the box's height: message 12 in the example
        // above lies at 240 + 60 = 300.
        const float top = static_cast<float>(index) * ROW_HEIGHT + (index > expanded ? detailsHeight : 0);
        // One unit less than the row's height leaves a gap between strips.
        StripOf(*row.label).SpanWidth(1, -top, ROW_HEIGHT - 1);
    }
}

}  // namespace tarnholt
