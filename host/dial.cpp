// Dial arithmetic: a needle's table as angles about its pivot, which way it turns, and the
// picture an icon shows for a state (the rules are render.cpp's).
#include "host/render.h"
#include "host/render_parts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace host::render {

namespace {

// An angle in [0, 360).
double normal_angle(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    return a >= 360.0 ? 0.0 : a;
}

// x modulo m, in [0, m).
double positive_mod(double x, double m) {
    double r = std::fmod(x, m);
    if (r < 0) r += m;
    return r >= m ? 0.0 : r;
}

}  // namespace

// ---- Dial ----

Dial::Dial(double pivot_x, double pivot_y, std::vector<Point> points, Sense sense) {
    std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.value < b.value; });
    if (points.empty()) return;
    std::vector<double> angles;
    for (const Point& p : points)
        angles.push_back(normal_angle(std::atan2(p.y - pivot_y, p.x - pivot_x) * 180.0 / Pi));

    // Clockwise steps between neighbours, each in [0, 360).
    std::vector<double> clockwise;
    for (size_t i = 1; i < angles.size(); ++i) clockwise.push_back(normal_angle(angles[i] - angles[i - 1]));
    if (points.size() == 2 && clockwise[0] < 1e-9) clockwise[0] = 360.0;
    const double total = std::accumulate(clockwise.begin(), clockwise.end(), 0.0);
    counter_clockwise_ = sense == Sense::ByRule && total > 360.0 + 1e-6;

    double angle = angles[0];
    steps_.push_back({points[0].value, angle});
    for (size_t i = 1; i < points.size(); ++i) {
        double step = clockwise[i - 1];
        if (counter_clockwise_) step = step > 0 ? step - 360.0 : 0.0;
        if (sense == Sense::ShortWay && step > 180.0) step -= 360.0;
        angle += step;
        steps_.push_back({points[i].value, angle});
    }

    const double span = points.back().value - points.front().value;
    const double turned = std::fabs(steps_.back().angle - steps_.front().angle);
    const double ends_apart = normal_angle(angles.back() - angles.front());
    const double ends_distance = std::min(ends_apart, 360.0 - ends_apart);
    if (span > 0 && turned > 180.0 && ends_distance < 1.5) {
        period_ = span;
    } else if (span > 0 && points.size() == 2 && std::fabs(turned - 180.0) < 1.5) {
        turn_rate_ = (steps_.back().angle - steps_.front().angle) / span;
    }
}

double Dial::angle(double value) const {
    if (steps_.empty()) return 0;
    const Step& first = steps_.front();
    const Step& last = steps_.back();
    if (std::isnan(value)) return first.angle;
    if (turn_rate_ != 0) return first.angle + (value - first.value) * turn_rate_;
    if (period_ > 0 && (value < first.value || value > last.value))
        value = first.value + positive_mod(value - first.value, period_);
    if (value <= first.value) return first.angle;
    if (value >= last.value) return last.angle;
    for (size_t i = 1; i < steps_.size(); ++i) {
        const Step& a = steps_[i - 1];
        const Step& b = steps_[i];
        if (value > b.value) continue;
        if (b.value == a.value) return b.angle;
        return a.angle + (value - a.value) / (b.value - a.value) * (b.angle - a.angle);
    }
    return last.angle;
}

std::uint32_t icon_picture(double state, std::uint32_t state_count) {
    if (state_count == 0 || std::isnan(state) || state < 0) return 0;
    const double last = static_cast<double>(state_count - 1);
    const double k = std::trunc(state);
    return k >= last ? state_count - 1 : static_cast<std::uint32_t>(k);
}

namespace {

// Needles the sense rule reads the wrong way, by gauge and element, and the sense they turn.
struct SenseException {
    const char* gauge;
    std::size_t element;
    Dial::Sense sense;
};
constexpr SenseException SenseExceptions[] = {
    // The tank selector's pointer stands at ALL (0) and steps a few degrees anticlockwise per
    // tank: its two points are 25 degrees apart the short way, 335 the rule's way.
    {"Vt482_Ind_FQ_Kg", 5, Dial::Sense::ShortWay},
};

Dial::Sense dial_sense(const std::string& gauge, std::size_t element) {
    for (const SenseException& e : SenseExceptions)
        if (gauge == e.gauge && element == e.element) return e.sense;
    return Dial::Sense::ByRule;
}

}  // namespace

Dial GaugePainter::dial(std::size_t index) const {
    const auto* n = reinterpret_cast<const frame::NeedleElement*>(source_->element(index));
    std::vector<Dial::Point> points;
    for (frame::u32 k = 0; n->nonlinearity_table && k < n->nonlinearity_count; ++k) {
        const frame::NonlinearityPoint& p = n->nonlinearity_table[k];
        points.push_back({static_cast<double>(p.x), static_cast<double>(p.y), p.value});
    }
    return Dial(n->header.position_x, n->header.position_y, std::move(points), dial_sense(source_->name(), index));
}

}  // namespace host::render
