#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnholt {

class Label;

/// Shows the app's version in a label.
class VersionPrint : public Component {
public:
    Label* VersionText = nullptr;

private:
    void OnStart() override;
};

/// Logs the text of its own label, without the line breaks.
class TT : public Component {
    void OnStart() override;
};

/// Shows that a written-out line break becomes a real one.
class TTT : public Component {
public:
    Label* Text = nullptr;
    std::string testText = "j\\nk";

private:
    void OnStart() override;
};

}  // namespace tarnholt
