#pragma once

#include <string_view>

#include "battle/figures/scene_item_prefab_ctrl.h"

namespace tarnholt {

class ParticleEmitter;

/// An aircraft, whose clips fly it across the field while its unit stays put.
class AircraftPrefabCtrl : public SceneItemPrefabCtrl {
public:
    void SetState(Data::State state) override;
};

/// A gas canister, from which a cloud spreads both ways as fast and as far as the unit's damage does.
class GasPrefabCtrl : public SceneItemPrefabCtrl {
public:
    ParticleEmitter* ParticleLeft = nullptr;
    ParticleEmitter* ParticleRight = nullptr;

    void Init() override;
    void SetState(Data::State state) override;
};

/// The supplies that the player taps for courage. The HUD keeps a tap target over them for as long as they lie there.
class MoneyBonusItemPrefabCtrl : public SceneItemPrefabCtrl {
public:
    Handle<GameObject> moneyBonusItemTapPoint;

    void Init() override;
    void SetState(Data::State state) override;
    void Unload() override;

private:
    void OnDestroy() override { Unload(); }
};

/// A weapon that a soldier serves. He is a unit of his own, who takes his post a moment after it is set up.
class CrewedPrefabCtrl : public SceneItemPrefabCtrl {
protected:
    static constexpr float CREW_DELAY = 0.5f;

    /// Adds an enemy crewman who stands on the figure's point of that name, at the weapon's depth.
    Handle<SceneItemBaseCtrl> _AddCrewman(std::string_view point) const;
};

/// A field gun. Its gunner, when it has one, idles and fires with it, and it falls silent when he dies.
class ArtilleryPrefabCtrl : public CrewedPrefabCtrl {
public:
    void Init() override;
    void SetState(Data::State state) override;

    Sequence _InstantiateArtilleryController();

private:
    Handle<SceneItemBaseCtrl> _artilleryController;
};

/// A machine gun behind sandbags. Its gunner follows its states and dies with it.
class SackMGGuyPrefabCtrl : public CrewedPrefabCtrl {
public:
    void Init() override;
    void SetState(Data::State state) override;

private:
    Sequence _InstantiateSackMGGuyController();

    Handle<SceneItemBaseCtrl> _sackMGGuyController;
};

}  // namespace tarnholt
