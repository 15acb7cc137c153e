#include "ui/widgets/armature_ui_prefab_ctrl.h"

#include <glm/common.hpp>

#include "battle/effects/effect_library.h"
#include "battle/effects/effect_templates.h"
#include "battle/effects/projectile_ctrl.h"
#include "battle/figures/figure_armature.h"
#include "core/definitions/items.h"
#include "core/sound/sound_controller.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "engine/base/random.h"
#include "engine/time/tween.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/elements.h"

namespace tarnholt {
namespace {

/// Canvas units to a world unit: an infantryman is then about 215 tall.
constexpr float LARGEST_SCALE = 330;
/// What stays this far above the ground flies, and is centred.
constexpr float FLYING_HEIGHT = 0.2f;
constexpr int MEASURED_POSES = 4;
constexpr int SHORTEST_TURN = 3;
constexpr int LONGEST_TURN = 5;
constexpr float CLIP_FADE = 0.12f;
constexpr float WAIT_WITHOUT_DEFINITION = 2;
constexpr float EFFECT_TIME = 2;
constexpr Vec2 THROW{1.2f, 0.25f};
constexpr float THROW_TIME = 0.45f;

Rect MeasureClip(Armature& figure, const std::string& clip) {
    Rect bounds;
    for (int pose = 0; pose < MEASURED_POSES; ++pose) {
        figure.PoseAt(clip, static_cast<float>(pose) / MEASURED_POSES);
        const Rect now = figure.LocalBounds();
        if (now.IsEmpty()) continue;
        bounds = bounds.IsEmpty() ? now : Rect{glm::min(bounds.min, now.min), glm::max(bounds.max, now.max)};
    }
    return bounds;
}

}  // namespace

ArmatureUIPrefabCtrl& ArmatureUIPrefabCtrl::Build(GameObject& root, int itemId, const std::string& figure) {
    auto& preview = root.Stretch().Add<ArmatureUIPrefabCtrl>();
    preview.itemId = itemId;
    preview._stand = &Theme::AddGroup(root, "Stand", Theme::Bottom(0, 0, 0, 0));
    preview._shadow =
        &Theme::AddImage(*preview._stand, "Shadow", {}, "ui/ground_shadow", Image::Mode::STRETCH).Object();
    preview.Figure = &AddFigureArmature(preview._stand->AddChild("Armature"), figure);
    preview._effects = &preview._stand->AddChild("Effects");
    preview.animations = PreviewClips(preview.Figure->GetRig());
    return preview;
}

void ArmatureUIPrefabCtrl::OnCreate() {
    _bounds = MeasureClip(*Figure, animations.empty() ? "" : animations.front());
    _shadow->Place(Anchor::CENTER, {_bounds.Center().x, 0}, {_bounds.Size().x * 1.1f, 0.1f});
    _shadow->SetActive(_bounds.min.y < FLYING_HEIGHT);
}

void ArmatureUIPrefabCtrl::OnEnable() {
    _StopAttackFX();
    RefreshSkin();
    Play();
}

void ArmatureUIPrefabCtrl::Arrange() {
    if (_bounds.IsEmpty()) return;
    const Vec2 room = Object().Size();
    const bool flies = _bounds.min.y >= FLYING_HEIGHT;
    const float height = flies ? _bounds.Size().y : _bounds.max.y;
    const float scale = std::min({LARGEST_SCALE, room.x / _bounds.Size().x, room.y / height});
    _stand->scale = Vec2(scale);
    _stand->MoveTo({-_bounds.Center().x * scale, flies ? room.y / 2 - _bounds.Center().y * scale : 0});
}

void ArmatureUIPrefabCtrl::RefreshSkin() {
    if (!UIController::instance) return;
    Figure->SetBoneTint(Figure->GetRig().FindPoint(FigurePoint::SKIN),
                        UIController::instance->GetSkinColor(LocalStore::instance->GetSelectedSkin()));
}

void ArmatureUIPrefabCtrl::Play() {
    _playRoutine.Stop();
    _playRoutine = StartSequence(_Play());
}

Sequence ArmatureUIPrefabCtrl::_Play() {
    while (!animations.empty()) {
        co_await EndOfFrame();
        _StopAttackLoop();
        const std::string clip = Random::Cosmetic().Pick(animations);
        clip == "Attack" ? _StartAttackLoop() : Figure->Play(clip, Armature::AS_AUTHORED, CLIP_FADE);
        co_await Seconds(Random::Cosmetic().Int(SHORTEST_TURN, LONGEST_TURN + 1));
    }
}

void ArmatureUIPrefabCtrl::_StartAttackLoop() {
    _StopAttackLoop();
    _attackLoopRoutine = StartSequence(_AttackLoop());
}

Sequence ArmatureUIPrefabCtrl::_AttackLoop() {
    const Data::SceneItemData* unit = Items::instance->GetSceneItemById(itemId);
    while (true) {
        // The clip comes first, so that the muzzle is where it fires from.
        Figure->Play("Attack");
        if (unit) _PlayAttackFX(*unit);
        co_await Seconds(unit ? unit->hitSpeed : WAIT_WITHOUT_DEFINITION);
    }
}

void ArmatureUIPrefabCtrl::_PlayAttackFX(const Data::SceneItemData& unit) {
    if (const int gunPoint = Figure->GetRig().FindPoint(FigurePoint::GUN_POINT); gunPoint != NO_BONE) {
        const Vec2 muzzle = Figure->BoneToLocal(gunPoint).origin;
        if (unit.linkedProjectile != -1) {
            _FireProjectile(unit.linkedProjectile, muzzle);
        } else {
            for (const std::string& effect : unit.attackFXs) _ShowEffect(effect, muzzle);
        }
    }
    const WindowController& windows = *WindowController::instance;
    if (windows.FindOpenWindow("TroopsWindow") || windows.FindOpenWindow("TroopsWindowMini")) {
        SoundController::instance->PlaySoundEffect(unit.attackSound);
    }
}

void ArmatureUIPrefabCtrl::_ShowEffect(const std::string& name, Vec2 at) {
    const EffectData* effect = EffectLibrary::Find(name);
    if (!effect) return;
    GameObject& shown = _effects->Instantiate(name, [&](GameObject& root) { effect->AddTo(root.MoveTo(at)); });
    Invoke(EFFECT_TIME, [&shown] { shown.Destroy(); });
}

void ArmatureUIPrefabCtrl::_FireProjectile(int projectileId, Vec2 from) {
    const Data::ProjectileItemData* record = Items::instance->GetProjectileItem(projectileId);
    if (!record) return;
    GameObject& shot = _effects->AddChild(record->prefabName, false);
    if (!BuildProjectile(record->prefabName, shot)) return shot.Destroy();

    // Trails are laid on the battlefield, so only the body flies here.
    const ProjectileCtrl& parts = *shot.Get<ProjectileCtrl>();
    for (Component* trail : {parts.SmokeTrail, parts.SmokeTrailSmall}) {
        if (trail) trail->SetEnabled(false);
    }
    if (parts.SmokeTrailParticle) parts.SmokeTrailParticle->SetActive(false);
    shot.SetActive(true);
    Tween(*this, {.duration = THROW_TIME, .onComplete = [&shot] { shot.Destroy(); }}, [&shot, from](float t) {
        shot.MoveTo(from + THROW * Vec2{t, Eased(Ease::OUT_QUAD, t)}).alpha = 1 - Eased(Ease::IN_CUBIC, t);
    });
}

void ArmatureUIPrefabCtrl::_StopAttackFX() {
    StopAllSequences();
    Utils::ClearAllChildren(*_effects);
}

}  // namespace tarnholt
