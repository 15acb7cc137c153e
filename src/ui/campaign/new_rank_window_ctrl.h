#pragma once

#include <vector>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Image;
class Label;

struct NewLevelWindowOptions : ClosableWindowOptions {
    int level = 0;
};

struct UnlockedUnitItemOptions {
    int itemId = 0;
};

/// The card of a unit that a new rank has unlocked.
class UnlockedUnitItemCtrl : public Component {
public:
    Image* Thumb = nullptr;
    Label* NameText = nullptr;

    void SetData(const UnlockedUnitItemOptions& data);
};

/// Announces a promotion and the units that come with it, and puts those in the deck where it can.
class NewRankWindowCtrl : public ClosableWindowCtrl {
public:
    /// Empty from the moment it closes.
    static inline Handle<NewRankWindowCtrl> instance;
    static NewRankWindowCtrl& Build(GameObject& root);

    Label* RankText = nullptr;
    /// A rank's badge: the insignia of its group of four ranks, with one to four pips for its place in the group.
    Image* Insignia = nullptr;
    std::vector<GameObject*> Pips;
    /// The panel with its caption, and what stands there when the rank unlocks nothing.
    GameObject* UnlockedUnits = nullptr;
    GameObject* PraiseText = nullptr;
    /// The cards stand in rows of up to `MOST_ACROSS`; the window grows to hold them.
    GameObject* UnlockedUnitsPanel = nullptr;
    Prefab<UnlockedUnitItemCtrl> UnlockedUnitItem;
    GameObject* Frame = nullptr;

    static constexpr Vec2 FRAME{590, 312};
    static constexpr Vec2 CARD{104, 112};
    /// A card in one of several rows, with a shorter picture.
    static constexpr float LOW_CARD = 96;
    static constexpr float CARD_GAP = 6;
    static constexpr int MOST_ACROSS = 4;
    /// The frame's room around the cards: the badge on the left, the caption above, the OK button below.
    static constexpr Insets UNITS_AROUND{.left = 20, .top = 50, .right = 20, .bottom = 16};
    static constexpr Insets SHEET_AROUND{.left = 212, .top = 42, .right = 14, .bottom = 86};
    /// The largest frame that stays clear of the screen's edges; more cards than fit there are drawn smaller.
    static constexpr Vec2 LARGEST_FRAME{720, 396};

    static constexpr int RANKS_PER_INSIGNIA = 4;
    static constexpr int INSIGNIA_COUNT = 10;
    struct Badge {
        int insignia;
        int pips;
        bool operator==(const Badge&) const = default;
    };
    static Badge BadgeOf(int rank);

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    void OnClickOKButton();

private:
    void _ShowUnlockedUnits();
    void _FitUnits(int count);

    int _level = 0;
};

}  // namespace tarnholt
