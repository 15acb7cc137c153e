#pragma once

#include "engine/scene/prefab.h"
#include "ui/framework/closable_window_options.h"
#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class Animator;

/// The base of every window. A cached window is set up again at each showing, so its SetOptions must work on an
/// instance that has been used before.
class ClosableWindowCtrl : public UIBehaviour {
public:
    /// Plays "show" and "hide". Without one the window goes at once.
    Animator* WindowAnimator = nullptr;
    /// An animated window stays for as long as a crate is being opened. The crate's own window must not.
    bool waitsForCrate = true;

    WindowOptions options;
    /// From Close until the next showing. The window takes no taps meanwhile.
    bool isClosing = false;

    /// An override calls this one first.
    virtual void SetOptions(WindowOptions newOptions);
    /// Does nothing to a window that is closing or closed.
    virtual void Close();
    virtual void Hide();
    virtual void Unhide();
    /// Both close the window and open the main menu.
    virtual void OnClickHomeButton();
    virtual void OnClickBackButton();

    /// Stays true during the hide animation; IsOpen does not.
    bool IsActive() const { return Object().IsActiveSelf(); }
    bool IsOpen() const { return IsActive() && !isClosing; }
    /// The end of the hide animation.
    void CloseEvent();
    void delaytrue();

    /// Null when the options are of another type.
    template <typename Options>
    const Options* OptionsAs() const {
        return dynamic_cast<const Options*>(options.get());
    }

private:
    void _Init();
    void _Leave();

    Routine _closeRetry;
};

/// The window's object is named after its template.
using WindowTemplate = Prefab<ClosableWindowCtrl>;

}  // namespace tarnholt
