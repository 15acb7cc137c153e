#include <algorithm>
#include <utility>

#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/tutorial/tutorial_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "drive/autoplay/test_player.h"
#include "drive/driver.h"
#include "drive/visible.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/hud/item_button_ctrl.h"

namespace tarnholt {
namespace {

constexpr double THINKING_TIME = 0.25;
/// The steady player makes a gesture this long after it saw what called for it, and no two closer than the pace.
constexpr double REACTION_TIME = 1;
constexpr double STEADY_PACE = 1.5;
/// A unit that the player cannot pay for yet is waited for this long before the next in the mix takes its turn, but
/// only while the player has this many men on the field: a thin front is filled first with what it can pay for.
constexpr double LONGEST_SAVING = 6;
constexpr size_t THIN_FRONT = 4;
/// Men in a trench before they go forward together; the lazy player sends smaller groups.
constexpr int GOOD_WAVE = 8;
constexpr int LAZY_WAVE = 4;
/// A trench that does not fill goes forward after this long anyway.
constexpr double LONGEST_GATHERING = 35;
/// Enemies in one trench that make it a better target for a thrown item than his foremost man.
constexpr int CROWDED_TRENCH = 4;
/// The front is kept between these shares of the screen's width, and brought back to the middle one.
constexpr float VIEW_LEFT = 0.15f;
constexpr float VIEW_RIGHT = 0.7f;
constexpr float VIEW_MIDDLE = 0.45f;
/// The height at which a swipe pans the field, clear of the bar and the purse.
constexpr float SWIPE_HEIGHT = 0.45f;
/// A thrown item lands short of the edge of its reach.
constexpr float REACH_SHARE = 0.9f;

SceneController& Battle() { return *SceneController::instance; }

Vec2 ScreenSize() { return Vec2(Screen::instance->Size()); }

Vec2 PixelOf(Vec3 world) { return Camera::main->WorldToScreen(Vec2{world.x, world.y}); }

bool IsOnScreen(Vec2 pixel) {
    const Vec2 size = ScreenSize();
    return pixel.x > 0 && pixel.x < size.x && pixel.y > 0 && pixel.y < size.y;
}

std::optional<Vec2> TapPointOf(const ItemButtonCtrl& button) {
    return button.Object().IsActiveInHierarchy() ? TapPoint(button.Object()) : std::nullopt;
}

std::optional<Vec2> TapPointOf(const std::string& name) {
    const auto found = FindVisible(name);
    return found.empty() ? std::nullopt : TapPoint(*found.front());
}

std::optional<Gesture> TapOn(std::optional<Vec2> pixel, std::function<void()> made = {}) {
    if (!pixel) return std::nullopt;
    return Gesture{*pixel, std::nullopt, std::move(made)};
}

template <typename... Judgements>
std::optional<Gesture> FirstOf(Judgements&&... judgements) {
    std::optional<Gesture> chosen;
    ((chosen || (chosen = judgements())), ...);
    return chosen;
}

}  // namespace

bool TestPlayer::_IsLesson() const {
    return TutorialController::instance && TutorialController::instance->isTutorialPlaying;
}

bool TestPlayer::_CanPay(const ItemButtonCtrl& button) const {
    const Data::SceneItemData* item = Items::instance->GetSceneItemById(button.itemId);
    return item && Battle().IsCostAvailable(item->cost.costType, item->cost.cost);
}

void TestPlayer::_Fight() {
    _battleSeconds += THINKING_TIME;
    const bool plays = _style != PlayStyle::IDLE || _IsLesson();
    if (plays && GameOverlayWindowCtrl::instance) {
        // A lesson waits for its gestures, whoever makes them.
        if (_style == PlayStyle::STEADY && !_IsLesson()) {
            _FightSteadily();
        } else {
            _FightAtOnce();
        }
    }
    _driver.Wait(THINKING_TIME);
}

bool TestPlayer::_Make(const std::optional<Gesture>& gesture) {
    if (!gesture) return false;
    if (gesture->to) {
        _driver.Drag(gesture->from, *gesture->to);
    } else {
        _driver.Tap(gesture->from);
    }
    if (gesture->made) gesture->made();
    return true;
}

/// Every gesture that the field calls for, as soon as it calls for it.
void TestPlayer::_FightAtOnce() {
    _Make(_Look());
    if (_Make(_CollectBonus()) || _Make(_PutOnMasks()) || _Make(_UseBoosters())) return;
    for (const Gesture& gesture : _OrderForward()) _Make(gesture);
    _Make(_Deploy());
    _Make(_ThrowSupport());
}

/// One gesture at a time, the most pressing first, made a moment after the look that called for it: by then the field
/// may have changed, as it does for a person.
void TestPlayer::_FightSteadily() {
    const double now = static_cast<double>(_driver.Frames()) * Engine::FRAME_TIME;
    if (_coming && now >= _comingAt) {
        _Make(std::exchange(_coming, std::nullopt));
        _nextLookAt = now + STEADY_PACE - REACTION_TIME;
    }
    if (_coming || now < _nextLookAt) return;
    std::optional<Gesture> chosen =
        FirstOf([this] { return _PutOnMasks(); }, [this] { return _CollectBonus(); }, [this] { return _UseBoosters(); },
                [this] {
                    std::vector<Gesture> charge = _OrderForward();
                    return charge.empty() ? std::nullopt : std::optional(charge.front());
                },
                [this] { return _ThrowSupport(); }, [this] { return _Look(); }, [this] { return _Deploy(); });
    // Two swipes in a row give way to a deployment, so that looking about never keeps the troops waiting.
    const bool isPan = chosen && chosen->isPan;
    if (isPan && _lastWasPan) {
        if (auto deployment = _Deploy()) chosen = deployment;
    }
    _lastWasPan = chosen && chosen->isPan;
    _coming = std::move(chosen);
    _comingAt = now + REACTION_TIME;
}

/// Swipes the field so that the front stays in view.
std::optional<Gesture> TestPlayer::_Look() const {
    const SceneItemBaseCtrl* front = Battle().GetFrontUnitUser();
    if (!front || _IsLesson()) return std::nullopt;
    const Vec2 size = ScreenSize();
    const float x = PixelOf(front->GetPosition()).x;
    if (x > VIEW_LEFT * size.x && x < VIEW_RIGHT * size.x) return std::nullopt;
    return _PanTo(front->GetPosition());
}

/// A swipe that brings a place of the field to the middle of the view, as far as one swipe goes; none when the end of
/// the field that way is in view already.
std::optional<Gesture> TestPlayer::_PanTo(Vec3 world) const {
    const Vec2 size = ScreenSize();
    const float x = PixelOf(world).x;
    const float shift = std::clamp(x - VIEW_MIDDLE * size.x, -0.6f * size.x, 0.6f * size.x);
    if (const CameraController* camera = CameraController::instance.Get()) {
        const float end = PixelOf({shift < 0 ? camera->CameraClampLeft : camera->CameraClampRight, 0, 0}).x;
        if (shift < 0 ? end >= 0 : end <= size.x) return std::nullopt;
    }
    const float y = SWIPE_HEIGHT * size.y;
    const float from = size.x / 2 + shift / 2;
    return Gesture{{from, y}, Vec2{from - shift, y}, {}, true};
}

std::optional<Gesture> TestPlayer::_CollectBonus() const {
    for (const GameObject* bonus : FindVisible("MoneyBonusItemTapPoint")) {
        if (const auto pixel = TapPoint(*bonus)) return TapOn(pixel);
    }
    return std::nullopt;
}

std::optional<Gesture> TestPlayer::_PutOnMasks() const {
    const ItemButtonCtrl* mask = GameOverlayWindowCtrl::instance->GetItemButton(Data::SceneItemIDs::MASK);
    if (!mask || !mask->isActive) return std::nullopt;
    return TapOn(TapPointOf(*mask));
}

/// The good player calls up more courage and men at the start of a battle, and keeps the others for a charge.
std::optional<Gesture> TestPlayer::_UseBoosters() {
    using namespace Data::BoosterPackItemIDs;
    if (_IsLesson()) return _CallBooster(REINFORCEMENT);
    if (!_JudgesWell()) return std::nullopt;
    if (auto production = _CallBooster(PRODUCTION_2X)) return production;
    return _CallBooster(REINFORCEMENT);
}

std::optional<Gesture> TestPlayer::_CallBooster(int booster) {
    const std::string name = "BoosterPackItem_" + std::to_string(booster);
    if (_boostersTried.contains(booster) || LocalStore::instance->GetBoosterCount(booster) <= 0) return std::nullopt;
    return TapOn(TapPointOf(name), [this, booster] {
        // In the lesson the booster counts only once the arrow points at it, which may be after the first tap.
        if (!_IsLesson() || LocalStore::instance->IsTutorialPlayed(Data::TutorialIDs::BOOSTER)) {
            _boostersTried.insert(booster);
        }
    });
}

/// The good player deploys the deck in turn, saving up for a dear unit for a while; the lazy one only riflemen.
std::optional<Gesture> TestPlayer::_Deploy() {
    std::vector<const ItemButtonCtrl*> mix;
    for (const int unit : LocalStore::instance->GetDeck()) {
        const ItemButtonCtrl* button = GameOverlayWindowCtrl::instance->GetItemButton(unit);
        if (!button || button->IsDragItem() || !TapPointOf(*button)) continue;
        if (_JudgesWell() || unit == Data::SceneItemIDs::SOLDIER) mix.push_back(button);
    }
    if (mix.empty()) return std::nullopt;
    const ItemButtonCtrl& next = *mix[_nextInMix % mix.size()];
    if (Battle().IsMaxCountReached(next.itemId) || (!next.isActive && _CanPay(next))) {
        ++_nextInMix;
        return std::nullopt;
    }
    if (!next.isActive) {
        if (_waitingForUnitSince == 0) _waitingForUnitSince = _battleSeconds;
        const bool isThin = Battle().userUnitsPooler.LiveUnits().size() < THIN_FRONT;
        if (isThin || _battleSeconds - _waitingForUnitSince > LONGEST_SAVING) ++_nextInMix, _waitingForUnitSince = 0;
        return std::nullopt;
    }
    return TapOn(TapPointOf(next), [this] {
        ++_nextInMix;
        _waitingForUnitSince = 0;
    });
}
/// Where a thrown item does most: among the men in the enemy's fullest trench, else at his foremost man.
const SceneItemBaseCtrl* TestPlayer::_SupportTarget() const {
    const auto& stage = Battle().stage;
    const SceneItemBaseCtrl* crowded = nullptr;
    int most = CROWDED_TRENCH - 1;
    for (int trench = 0; stage && trench < stage->TrenchCount(); ++trench) {
        int men = 0;
        const SceneItemBaseCtrl* one = nullptr;
        for (const SceneItemBaseCtrl* unit : Battle().enemyUnitsPooler.LiveUnits()) {
            if (unit->SitsInTrench(trench)) ++men, one = unit;
        }
        if (men > most) most = men, crowded = one;
    }
    return crowded ? crowded : Battle().GetFrontUnitEnemy();
}

/// Drags an item from the bar onto the target, or as near to it as it reaches. The steady player first brings a
/// target that lies out of view into it.
std::optional<Gesture> TestPlayer::_ThrowSupport() const {
    if (!_JudgesWell() && !_IsLesson()) return std::nullopt;
    const SceneItemBaseCtrl* target = _SupportTarget();
    if (!target) return std::nullopt;
    for (const int unit : LocalStore::instance->GetDeck()) {
        const ItemButtonCtrl* button = GameOverlayWindowCtrl::instance->GetItemButton(unit);
        if (!button || !button->IsDragItem() || !button->isActive) continue;
        const auto from = TapPointOf(*button);
        if (!from) continue;
        Vec3 spot = target->GetPosition();
        const Data::SceneItemData& item = *Items::instance->GetSceneItemById(unit);
        if (item.dragRangeFromFrontUnit) {
            const Vec3 centre = Battle().GetDragRangeCenter();
            spot.x = std::min(spot.x, centre.x + REACH_SHARE * Battle().GetDragRangeRadius(item));
        }
        const Vec2 to = PixelOf(spot);
        if (IsOnScreen(to)) return Gesture{*from, to, {}};
        if (_style == PlayStyle::STEADY) return _PanTo(spot);
    }
    return std::nullopt;
}

/// A trench goes forward once enough men have gathered in it, or they have waited long enough.
std::vector<Gesture> TestPlayer::_OrderForward() {
    const auto& stage = Battle().stage;
    if (!stage) return {};
    const int wave = _JudgesWell() ? GOOD_WAVE : LAZY_WAVE;
    for (int trench = 0; trench < std::min<int>(stage->TrenchCount(), std::size(_trenchFilledSince)); ++trench) {
        const std::string name = "TrenchActionButton_" + std::to_string(trench);
        int men = 0;
        for (const SceneItemBaseCtrl* unit : Battle().userUnitsPooler.LiveUnits()) men += unit->SitsInTrench(trench);
        if (men == 0) {
            _trenchFilledSince[trench] = 0;
            continue;
        }
        if (_trenchFilledSince[trench] == 0) _trenchFilledSince[trench] = _battleSeconds;
        // From the last trench the border is a few steps away, and whatever the enemy sends comes straight at it.
        const bool isLast = trench == stage->TrenchCount() - 1;
        const bool ready = men >= wave || _IsLesson() || (isLast && _JudgesWell()) ||
                           _battleSeconds - _trenchFilledSince[trench] > LONGEST_GATHERING;
        if (!ready) continue;
        const std::optional<Vec2> button = TapPointOf(name);
        // A trench's button keeps to the screen's edge while its trench is out of view.
        if (!button) continue;
        std::vector<Gesture> charge;
        if (_JudgesWell() && men >= wave) {
            auto booster = _CallBooster(Data::BoosterPackItemIDs::ATTACK_2X);
            if (!booster) booster = _CallBooster(Data::BoosterPackItemIDs::SHIELD);
            if (booster) charge.push_back(*booster);
            if (auto thrown = _ThrowSupport()) charge.push_back(*thrown);
        }
        charge.push_back(*TapOn(button, [this, trench] { _trenchFilledSince[trench] = 0; }));
        return charge;
    }
    return {};
}

}  // namespace tarnholt
