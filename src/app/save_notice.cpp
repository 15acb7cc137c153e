/*
 * Builds a banner on a canvas of its own and ties it to the events of Preferences, which must
 * exist by then. A failed write shows the message; a recovered write or a click hides it.
 */
#include "app/save_notice.h"

#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarnholt {
namespace {

constexpr int ABOVE_EVERYTHING = 9000;

}  // namespace

void AddSaveNotice(GameObject& parent) {
    GameObject& layer = parent.AddChild("SaveNoticeLayer");
    layer.Add<Canvas>(ABOVE_EVERYTHING);
    GameObject& banner = layer.AddChild("SaveNotice", false).Place(Anchor::TOP, {0, -8}, {620, 80});
    banner.Add<Image>("ui/button_red", Image::Mode::SLICED);
    banner.Add<Button>().onClick.Connect(&banner, [&banner] { banner.SetActive(false); });
    Label& text = banner.AddChild("Text")
                      .Stretch({18, 6, 18, 10})
                      .Add<Label>("", TextStyle{.size = 16, .wrap = true, .outline = 0.1f});

    // An empty message hides the banner, which is how the recovery handler uses it.
    const auto show = [&banner, &text](const std::string& message) {
        text.SetText(message);
        banner.SetActive(!message.empty());
    };
    Preferences& preferences = *Preferences::instance;
    preferences.OnWriteFailed.Connect(&banner, show);
    preferences.OnWriteRecovered.Connect(&banner, [show] { show({}); });
    // Catches up with what happened before the events were connected. A waiting notice goes before
    // a write error, and with neither the banner stays hidden.
    show(preferences.Notice().empty() ? preferences.WriteError() : preferences.Notice());
}

}  // namespace tarnholt
