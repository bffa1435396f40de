/*
 * Turns the written forms of a curve into points sorted by position, then reads between them.
 * SpanAt finds the two points around a position, and At and FrequencyAt differ only in how they
 * blend the pair. Outside the points the nearest value holds.
 */
#include "bake/sound/curve.h"

#include <algorithm>
#include <cmath>

namespace edgewise::bake {

Curve::Curve(const std::vector<double>& values) {
  // Three values land at 0, 0.5 and 1; the floor of 1 keeps a lone value from dividing by zero.
  const double spacing = 1 / std::max(1.0, values.size() - 1.0);
  for (double value : values) points_.push_back({points_.size() * spacing, value});
}

Curve Curve::Read(const Source& source, double least, double most) {
  if (!source.IsList()) return Curve(source.Number(least, most));
  const std::vector<Source> items = source.Items();
  if (items.empty()) source.Expected("at least one value");

  if (!items.front().IsList()) {
    std::vector<double> values;
    values.reserve(items.size());
    for (const Source& item : items) values.push_back(item.Number(least, most));
    return Curve(values);
  }

  Curve curve;
  // Drops the point at 0 that the default constructor put in, which would otherwise shape the
  // start.
  curve.points_.clear();
  double earliest = 0;
  for (const Source& item : items) {
    const std::vector<Source> pair = item.Items();
    if (pair.size() != 2) item.Expected("[position, value]");
    // Each position is the lower bound of the next, which keeps the order that SpanAt's binary
    // search needs. Two equal positions make a sudden jump.
    earliest = pair[0].Number(earliest, 1);
    curve.points_.push_back({earliest, pair[1].Number(least, most)});
  }
  return curve;
}

Curve::Span Curve::SpanAt(double position) const {
  // Goes past equal positions, so the divisor below is above zero.
  const auto next = std::ranges::upper_bound(points_, position, {}, &Point::position);
  if (next == points_.begin()) return {next->value, next->value, 0};
  const Point& last = *std::prev(next);
  if (next == points_.end()) return {last.value, last.value, 0};
  return {last.value, next->value, (position - last.position) / (next->position - last.position)};
}

double Curve::At(double position) const {
  const auto [from, to, share] = SpanAt(position);
  return std::lerp(from, to, share);
}

double Curve::FrequencyAt(double position) const {
  const auto [from, to, share] = SpanAt(position);
  // Halfway from 100 to 400 this gives 200, where At gives 250.
  return from == to ? from : from * std::pow(to / from, share);
}

}  // namespace edgewise::bake
