/*
 * Gives the labels below an object their LocalizationText at its start, provided localization is
 * enabled.
 */
#include "ui/framework/ui_behaviour.h"

#include "core/config.h"
#include "core/localization/localization_text.h"
#include "engine/ui/label.h"

namespace tarnholt {

void UIBehaviour::OnStart() {
    if (!__Config::localizationEnabled) return;
    for (const Label* label : Object().GetAllInChildren<Label>()) {
        GameObject& object = label->Object();
        // A label in a list row can be reached both from the row's own start and from that of the
        // window around it, so one that is already translated is passed over.
        if (!object.Get<LocalizationText>() && !object.Get<VerbatimText>()) object.Add<LocalizationText>();
    }
}

}  // namespace tarnholt
