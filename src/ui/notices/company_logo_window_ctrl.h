/*
 * Declares a window that adds no options or click handlers, and only records itself in the
 * instance handle on creation.
 */
#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

/// The maker's title card.
class CompanyLogoWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<CompanyLogoWindowCtrl> instance;
    static CompanyLogoWindowCtrl& Build(GameObject& root);

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
