#include "ui/widgets/tool_tip_component_ctrl.h"

#include <array>
#include <vector>

#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "core/utils/text.h"
#include "engine/animation/armature.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/scroll_view.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"

namespace tarnholt {
namespace {

constexpr float TEXT_DELAY = 0.05f;
constexpr float WIDEST_TEXT = 160;
constexpr Vec2 TEXT_MARGIN{SpeechBubble::TAIL + 10, SpeechBubble::TAIL + 7};
/// What is fainter than this is not looked at.
constexpr float FAINTEST_SEEN = 0.2f;
/// Kept free around a hint's box, which also pulses.
constexpr float CLEARANCE = 3;
/// How far the tail's tip may reach onto its button, to find room in a narrow gap.
constexpr float TIP_ON_BUTTON = 8;
/// How much the hint swells as it pulses.
constexpr float SWELL = 0.04f;
/// The least room between the hint and the edge of the screen.
constexpr float SCREEN_CLEARANCE = 2;

/// The places along a side of the box where the tail may stand, the middle first.
constexpr std::array ALONG{0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
/// The places along a side of the button at which it may point.
constexpr std::array POINTED_AT{0.5f, 0.3f, 0.7f};

/// Gathers, in canvas space, what a player reads or taps or looks at: the controls, the texts and the figures that are
/// drawn, leaving out those that a blocker drawn over them hides, the hint itself and a list's own surface, whose rows
/// count instead.
void Gather(const GameObject& object, const GameObject& hint, Rect view, float alpha, bool floats,
            std::vector<Rect>& found) {
    alpha *= object.alpha;
    floats |= object.ignoresPointer;
    if (&object == &hint || !object.IsActiveSelf() || object.IsBeingDestroyed() || alpha < FAINTEST_SEEN) return;
    const auto seen = [&](const Rect& rect) {
        const Rect part = rect.Intersection(view);
        if (!part.IsEmpty()) found.push_back(part);
    };
    if (object.Get<Blocker>()) {
        const Rect cover = object.WorldRect();
        std::erase_if(found, [&cover](const Rect& below) { return cover.Overlaps(below); });
    } else if (object.Get<PointerHandler>() && !floats && !object.Get<ScrollView>()) {
        seen(object.WorldRect());
    }
    if (const Label* label = object.Get<Label>(); label && !label->Text().empty() && !floats) {
        seen(object.LocalToWorld().Apply(label->Layout().Bounds(object.LocalRect())));
    }
    if (auto* figure = const_cast<GameObject&>(object).Get<Armature>()) {
        seen(object.LocalToWorld().Apply(figure->LocalBounds()));
    }
    if (object.clipsChildren) view = view.Intersection(object.WorldRect());
    for (const auto& child : object.Children()) Gather(*child, hint, view, alpha, floats, found);
}

}  // namespace

ToolTipComponentCtrl& ToolTipComponentCtrl::Build(GameObject& root) {
    auto& tip = root.Add<ToolTipComponentCtrl>();
    root.ignoresPointer = true;
    tip.Bubble = &SpeechBubble::AddTo(root);
    const Theme::Spot inside = Theme::Fill(TEXT_MARGIN.x - 1, TEXT_MARGIN.y - 1, TEXT_MARGIN.x - 1, TEXT_MARGIN.y - 1);
    tip.Text = &Theme::AddVerbatim(root, "Text", inside, "", Theme::INK_LABEL.Sized(14).Wrapped());
    root.Add<LabelFit>(*tip.Text, TEXT_MARGIN, WIDEST_TEXT);
    Theme::MakePulse(root, SWELL);
    return tip;
}

void ToolTipComponentCtrl::SetData(const std::string& message, Direction direction) {
    _message = message;
    Object().alpha = 0;
    Bubble->SetDirection(direction);
    Object().MoveTo({});
    if (IsRunning()) OnEnable();
}

// Again at each showing: the language may have changed.
void ToolTipComponentCtrl::OnEnable() {
    Invoke(TEXT_DELAY, [this] {
        Text->SetText(LocalizeLines(_message));
        Object().alpha = 1;
    });
}

void TutorialTooltipCtrl::OnCreate() {
    auto* button = Object().Get<DefaultButtonCtrl>();
    if (!UIController::instance || !button || tutorialToolTipId.empty() || !tooltipPosition) return;
    if (LocalStore::instance->IsTutorialTooltipPlayed(tutorialToolTipId)) return;

    button->OnClick(*this, &TutorialTooltipCtrl::OnClickThis);
    auto& tip = tooltipPosition->Instantiate("ToolTipComponent", ToolTipComponentCtrl::Build);
    tip.SetData(toolTipMessage, toolTipDirection);
    _toolTipInstance = &tip.Object();
}

void TutorialTooltipCtrl::OnEnable() {
    if (_toolTipInstance)
        _toolTipInstance->SetActive(!LocalStore::instance->IsTutorialTooltipPlayed(tutorialToolTipId));
}

void TutorialTooltipCtrl::LateUpdate() {
    if (!_toolTipInstance || !_toolTipInstance->IsActiveInHierarchy() || !tooltipPosition) return;
    auto* tip = _toolTipInstance->Get<ToolTipComponentCtrl>();
    GameObject& bubble = *_toolTipInstance;
    if (!tip || bubble.alpha <= 0 || bubble.size.x <= 0) return;

    std::vector<Rect> keepOut;
    const Rect screen = Rect::Around({}, Canvas::Size());
    for (const Canvas* canvas : Canvas::All()) Gather(canvas->Object(), bubble, screen, 1, false, keepOut);
    for (Rect& rect : keepOut) rect = rect.Grown(Vec2(CLEARANCE));
    // Against the edge of the screen the bubble would read as cut off.
    const Rect inScreen = screen.Grown(-Vec2(SCREEN_CLEARANCE));

    // The button's rectangle and scale in canvas space, where the hint's box is measured for each place it may take.
    const Rect button = Object().WorldRect();
    const float scale = Object().LocalRect().Size().x > 0 ? button.Size().x / Object().LocalRect().Size().x : 1;
    // Measured as the pulse swells it most, about the point of its tail.
    const Vec2 size = bubble.size * scale * (1 + SWELL), inset = Vec2(SpeechBubble::TAIL * scale * (1 + SWELL));
    constexpr BubbleDirection ALL[] = {BubbleDirection::LEFT, BubbleDirection::RIGHT, BubbleDirection::TOP,
                                       BubbleDirection::BOTTOM};
    constexpr Vec2 EDGES[] = {Anchor::LEFT, Anchor::RIGHT, Anchor::TOP, Anchor::BOTTOM};
    constexpr Vec2 INWARD[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

    struct Place {
        BubbleDirection direction;
        float along;
        float onButton;
        Vec2 edge;
    };
    std::vector<BubbleDirection> order{toolTipDirection};
    for (const BubbleDirection direction : ALL) {
        if (direction != toolTipDirection) order.push_back(direction);
    }
    const auto edgeAt = [&EDGES](int side, float share) {
        Vec2 edge = EDGES[side];
        (side < 2 ? edge.y : edge.x) = share;
        return edge;
    };
    Place best{toolTipDirection, 0.5f, 0, EDGES[static_cast<int>(toolTipDirection)]};
    float bestCovered = -1;
    // The first place that covers nothing, or else the one that covers least.
    const auto clear = [&](Place place) {
        const int side = static_cast<int>(place.direction);
        const Vec2 point = button.At(place.edge) + INWARD[side] * place.onButton * scale;
        const Vec2 pivot = edgeAt(side ^ 1, place.along);
        const Rect box = Rect::FromSize(point - size * pivot, size).Grown(-inset);
        const float covered = CoveredArea(box, keepOut) + (box.Intersection(inScreen) == box ? 0 : 1e9f);
        if (bestCovered < 0 || covered < bestCovered) {
            best = place;
            bestCovered = covered;
        }
        return covered == 0;
    };
    [&] {
        for (const float onButton : {0.f, TIP_ON_BUTTON}) {
            for (const BubbleDirection direction : order) {
                for (const float pointedAt : POINTED_AT) {
                    for (const float along : ALONG) {
                        if (clear({direction, along, onButton, edgeAt(static_cast<int>(direction), pointedAt)})) return;
                    }
                }
            }
        }
    }();
    const int side = static_cast<int>(best.direction);
    tooltipPosition->anchorMin = tooltipPosition->anchorMax = best.edge;
    tooltipPosition->MoveTo(INWARD[side] * best.onButton);
    tip->Bubble->SetDirection(best.direction, best.along);
    bubble.MoveTo({});
}

void TutorialTooltipCtrl::OnClickThis() {
    if (!_toolTipInstance) return;
    LocalStore::instance->SetTutorialTooltipPlayed(tutorialToolTipId);
    _toolTipInstance->Destroy();
}

}  // namespace tarnholt
