#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tarnholt {

class Image;
class Label;

/// What plays in place of a video: the countdown at the head of a reel of film, on real time.
class FilmLeader : public Component {
public:
    FilmLeader(float seconds, std::function<void()> onEnd) : _secondsLeft(seconds), _onEnd(std::move(onEnd)) {}

private:
    void OnCreate() override;
    void Update() override;
    void _Show();

    float _secondsLeft;
    std::function<void()> _onEnd;
    Image* _sweep = nullptr;
    Label* _number = nullptr;
};

}  // namespace tarnholt
