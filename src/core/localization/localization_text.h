#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/text_layout.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Label;

/// Sits beside a Label. It remembers the label's text in the default language and shows it translated, again whenever
/// the language changes. Set the text with Utils::ChangeText.
class LocalizationText : public Component {
public:
    /// The text in the default language.
    std::string text() const { return defaultWord.value_or(""); }
    /// Line breaks are removed; labels wrap by themselves.
    void SetText(std::string_view value);
    /// From now on the label is left alone.
    void Deactivate() { isDeactivated = true; }
    void RefreshLocalizationText();

private:
    void OnCreate() override;

    std::optional<std::string> defaultWord;
    Typeface defaultFont = Typeface::BODY;
    bool isDeactivated = false;
    Label* TextComponent = nullptr;
};

}  // namespace tarnholt
