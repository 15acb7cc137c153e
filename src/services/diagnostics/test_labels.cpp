/*
 * Each component does its work once, when it starts, and skips it if its label is missing.
 */
#include "services/diagnostics/test_labels.h"

#include "core/utils/text.h"
#include "engine/platform/log.h"
#include "engine/platform/version.h"
#include "engine/ui/label.h"

namespace tarnholt {

void VersionPrint::OnStart() {
    if (VersionText) VersionText->SetText(AppVersion());
}

void TT::OnStart() {
    if (const auto* label = Object().Get<Label>()) Log::Info("{}", Utils::ReplaceAll(label->Text(), "\n", ""));
}

void TTT::OnStart() {
    // Searches for two characters, a backslash and an n, so the default text ends up on two lines.
    if (Text) Text->SetText(Utils::ReplaceAll(testText, "\\n", "\n"));
}

}  // namespace tarnholt
