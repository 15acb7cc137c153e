#pragma once

#include <initializer_list>
#include <vector>

namespace tarnholt::Synth {

/// A value that changes over time: straight lines between points, level before the first and after the last.
/// A plain number is a constant curve.
class Curve {
public:
    struct Point {
        double seconds;
        double value;
    };

    Curve(double constant) : _points{{0, constant}} {}
    Curve(std::initializer_list<Point> points) : _points(points) {}

    double At(double seconds) const {
        const Point* before = &_points.front();
        if (seconds <= before->seconds) return before->value;
        for (const Point& after : _points) {
            if (seconds < after.seconds) {
                const double share = (seconds - before->seconds) / (after.seconds - before->seconds);
                return before->value + (after.value - before->value) * share;
            }
            before = &after;
        }
        return before->value;
    }

private:
    std::vector<Point> _points;
};

}  // namespace tarnholt::Synth
