#pragma once

#include <optional>
#include <vector>

#include "core/store/user_data.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Animator;
class Image;
class Label;
class Renderer;

/// The badge of one side of a match: a name beside a picture that lights up green, below that side's soldiers.
class UserComponentCtrl : public Component {
public:
    Label* NameText = nullptr;
    Image* ProfilepicComponentImage = nullptr;
    /// May be null.
    GameObject* WinnerElements = nullptr;
    /// Plays "blinkonce".
    tarnholt::Animator* Animator = nullptr;
    /// Makes the name flicker for as long as it is enabled.
    tarnholt::Animator* NameAnimator = nullptr;
    /// Mere shadows until the side has a user.
    std::vector<Renderer*> Soldiers;

    /// Without a user the badge is searching for one.
    void SetUser(std::optional<Data::UserData> user);
    void SetAsWinner(bool isTrue);

private:
    void OnCreate() override;
    void _Light(bool isLit);

    std::optional<Data::UserData> _user;
};

}  // namespace tarnholt
