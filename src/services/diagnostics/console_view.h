#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

class DebugListener;
class Label;
class ScrollView;

/// Draws a DebugListener's messages. However many there are, only the rows in view exist.
class ConsoleView : public Component {
public:
    explicit ConsoleView(DebugListener& console) : _console(console) {}

    /// Builds the view below the console's object.
    static GameObject& AddTo(DebugListener& console);

private:
    struct Row {
        Label* label;
        int message = 0;
    };

    void OnCreate() override;
    void Update() override;
    void _AddRow(size_t index);
    /// Returns the height that the expanded message's box takes.
    float _ShowDetails();
    void _ShowRows(float detailsHeight);

    DebugListener& _console;
    ScrollView* _scroll = nullptr;
    Label* _details = nullptr;
    std::vector<Row> _rows;
    size_t _shownCount = 0;
};

}  // namespace tarnholt
