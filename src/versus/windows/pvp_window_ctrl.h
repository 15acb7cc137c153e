#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

/// The notice about online battles. Once it has been seen, the main menu no longer offers it.
class PVPWindowCtrl : public ClosableWindowCtrl {
public:
    static PVPWindowCtrl& Build(GameObject& root);

    void SetOptions(WindowOptions newOptions) override;
    void OnClickCloseButton();
};

}  // namespace tarnholt
