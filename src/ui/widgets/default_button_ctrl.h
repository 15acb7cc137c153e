#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"

namespace tarnholt {

class Image;
class Label;

/// The standard button: it sinks while pressed, clicks audibly, reports its analytics event and obeys the lessons'
/// click filter. Listen with OnClick or on `buttonClickedEvents`; the engine's `onClick` knows nothing of the filter.
class DefaultButtonCtrl : public Button {
public:
    /// From now on only that button reacts, for as long as it can itself be tapped. The buttons of a window that has
    /// opened over it still do, or the player could not dismiss it.
    static void SetDisableAllButtonExcept(DefaultButtonCtrl* only) { filter = only; }
    static void EnableAllButtons() { filter = nullptr; }
    static inline Handle<DefaultButtonCtrl> filter;

    /// Holds all that is seen of the button. The other three are parts of it, and null where it has none.
    GameObject* Face = nullptr;
    Image* Background = nullptr;
    Image* Icon = nullptr;
    Label* Text = nullptr;

    std::string analyticsEventName;
    Signal<> buttonClickedEvents;

    /// `handler` is a method of the listener, or any callable without arguments.
    template <typename Listener, typename Handler>
    DefaultButtonCtrl& OnClick(Listener& listener, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            buttonClickedEvents.Connect(&listener, [target = &listener, handler] { (target->*handler)(); });
        } else {
            buttonClickedEvents.Connect(&listener, std::move(handler));
        }
        return *this;
    }

    void OnClickThis();
    /// A button that does not react is greyed.
    void SetInteractable(bool isTrue);
    /// Told by the price on the button: greyed while the price cannot be paid, whether or not it reacts.
    void SetShortOfPrice(bool isTrue);

private:
    void OnCreate() override;
    void OnEnable() override;
    /// Only the look.
    void SetGreyed(bool isTrue);
    bool _IsFilteredOut() const;
    void _ShowPressed(bool pressed);

    Routine _pressAnimation;
    bool _isShortOfPrice = false;
};

}  // namespace tarnholt
