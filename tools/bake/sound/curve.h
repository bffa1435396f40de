#pragma once

#include <vector>

#include "bake/source.h"

namespace edgewise::bake {

/// A value that changes over the length of a sound. Written as a number, as a list of evenly spaced values
/// or as a list of `[position, value]`, with positions from 0 to 1.
class Curve {
 public:
  explicit Curve(double constant = 0) : points_{{0, constant}} {}
  /// Evenly spaced values.
  explicit Curve(const std::vector<double>& values);
  static Curve Read(const Source& source, double least, double most);

  double At(double position) const;
  /// Moves by equal ratios between the points, as the ear hears frequencies. Values must be positive.
  double FrequencyAt(double position) const;

 private:
  struct Point {
    double position;
    double value;
  };
  struct Span {
    double from;
    double to;
    double share;
  };
  Span SpanAt(double position) const;

  std::vector<Point> points_;
};

}  // namespace edgewise::bake
