#include "ui/widgets/progress_panel_ctrl.h"

#include "core/utils/scene_utils.h"

namespace tarnholt {

void ProgressPanelCtrl::SetProgress(float val) {
    const float progress = Clamp01(val);
    ProgressFiller->size.x = progress * fillerFullWidth;
    if (fillerFullWidth == 0) ProgressFiller->anchorMax.x = progress;
    Utils::ChangeText(PercentageText, std::to_string(ToInt(progress * 100)) + "%");
}

void ProgressPanelCtrl::SetText(std::string_view text) { Utils::ChangeText(Text, text); }

}  // namespace tarnholt
