#include <algorithm>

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
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/hud/item_button_ctrl.h"

namespace tarnholt {
namespace {

constexpr double THINKING_TIME = 0.25;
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
        _Look();
        if (!(_CollectBonus() || _PutOnMasks() || _UseBoosters())) {
            _OrderForward();
            _Deploy();
            _ThrowSupport();
        }
    }
    _driver.Wait(THINKING_TIME);
}

/// Swipes the field so that the front stays in view.
void TestPlayer::_Look() {
    const SceneItemBaseCtrl* front = Battle().GetFrontUnitUser();
    if (!front || _IsLesson()) return;
    const Vec2 size = ScreenSize();
    const float x = PixelOf(front->GetPosition()).x;
    if (x > VIEW_LEFT * size.x && x < VIEW_RIGHT * size.x) return;
    const float shift = std::clamp(x - VIEW_MIDDLE * size.x, -0.6f * size.x, 0.6f * size.x);
    const float y = SWIPE_HEIGHT * size.y;
    const float from = size.x / 2 + shift / 2;
    _driver.Drag({from, y}, {from - shift, y});
}

bool TestPlayer::_CollectBonus() {
    const auto bonuses = FindVisible("MoneyBonusItemTapPoint");
    for (const GameObject* bonus : bonuses) {
        if (const auto pixel = TapPoint(*bonus)) {
            _driver.Tap(*pixel);
            return true;
        }
    }
    return false;
}

bool TestPlayer::_PutOnMasks() {
    const ItemButtonCtrl* mask = GameOverlayWindowCtrl::instance->GetItemButton(Data::SceneItemIDs::MASK);
    if (!mask || !mask->isActive) return false;
    const auto pixel = TapPointOf(*mask);
    if (pixel) _driver.Tap(*pixel);
    return pixel.has_value();
}

/// The good player calls up more courage and men at the start of a battle, and keeps the others for a charge.
bool TestPlayer::_UseBoosters() {
    using namespace Data::BoosterPackItemIDs;
    if (_style != PlayStyle::GOOD && !_IsLesson()) return false;
    if (_IsLesson()) return _CallBooster(REINFORCEMENT);
    return _CallBooster(PRODUCTION_2X) || _CallBooster(REINFORCEMENT);
}

bool TestPlayer::_CallBooster(int booster) {
    const std::string name = "BoosterPackItem_" + std::to_string(booster);
    if (_boostersTried.contains(booster) || LocalStore::instance->GetBoosterCount(booster) <= 0 || !IsTappable(name)) {
        return false;
    }
    _driver.Tap(name);
    // In the lesson the booster counts only once the arrow points at it, which may be after the first tap.
    if (!_IsLesson() || LocalStore::instance->IsTutorialPlayed(Data::TutorialIDs::BOOSTER)) {
        _boostersTried.insert(booster);
    }
    return true;
}

/// The good player deploys the deck in turn, saving up for a dear unit for a while; the lazy one only riflemen.
bool TestPlayer::_Deploy() {
    std::vector<const ItemButtonCtrl*> mix;
    for (const int unit : LocalStore::instance->GetDeck()) {
        const ItemButtonCtrl* button = GameOverlayWindowCtrl::instance->GetItemButton(unit);
        if (!button || button->IsDragItem() || !TapPointOf(*button)) continue;
        if (_style == PlayStyle::GOOD || unit == Data::SceneItemIDs::SOLDIER) mix.push_back(button);
    }
    if (mix.empty()) return false;
    const ItemButtonCtrl& next = *mix[_nextInMix % mix.size()];
    if (Battle().IsMaxCountReached(next.itemId) || (!next.isActive && _CanPay(next))) {
        ++_nextInMix;
        return false;
    }
    if (!next.isActive) {
        if (_waitingForUnitSince == 0) _waitingForUnitSince = _battleSeconds;
        const bool isThin = Battle().userUnitsPooler.LiveUnits().size() < THIN_FRONT;
        if (isThin || _battleSeconds - _waitingForUnitSince > LONGEST_SAVING) ++_nextInMix, _waitingForUnitSince = 0;
        return false;
    }
    _driver.Tap(*TapPointOf(next));
    ++_nextInMix;
    _waitingForUnitSince = 0;
    return true;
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

/// Drags an item from the bar onto the target, or as near to it as it reaches.
bool TestPlayer::_ThrowSupport() {
    if (_style != PlayStyle::GOOD && !_IsLesson()) return false;
    const SceneItemBaseCtrl* target = _SupportTarget();
    if (!target) return false;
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
        if (!IsOnScreen(to)) continue;
        _driver.Drag(*from, to);
        return true;
    }
    return false;
}

/// A trench goes forward once enough men have gathered in it, or they have waited long enough.
bool TestPlayer::_OrderForward() {
    const auto& stage = Battle().stage;
    if (!stage) return false;
    const int wave = _style == PlayStyle::GOOD ? GOOD_WAVE : LAZY_WAVE;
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
        const bool ready = men >= wave || _IsLesson() || (isLast && _style == PlayStyle::GOOD) ||
                           _battleSeconds - _trenchFilledSince[trench] > LONGEST_GATHERING;
        if (!ready || !IsTappable(name)) continue;
        if (_style == PlayStyle::GOOD && men >= wave) {
            _CallBooster(Data::BoosterPackItemIDs::ATTACK_2X) || _CallBooster(Data::BoosterPackItemIDs::SHIELD);
            _ThrowSupport();
        }
        if (!IsTappable(name)) return false;
        _driver.Tap(name);
        _trenchFilledSince[trench] = 0;
        return true;
    }
    return false;
}

}  // namespace tarnholt
