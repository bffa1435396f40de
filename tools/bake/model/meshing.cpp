/*
 * Turns a distance field into a triangle mesh of about a given size. MeshField samples the field
 * on a grid, CastNet makes a dense closed net from the signs of the samples, and Simplifier
 * collapses edges until the budget is met and then evens out what is left. Points that are moved
 * are projected back towards the field's surface, and their normals come from the field rather
 * than from the triangles.
 */
#include "bake/model/meshing.h"

#include <algorithm>
#include <array>
#include <queue>
#include <utility>

#include "bake/model/surface.h"

namespace edgewise::bake::model {
namespace {

using glm::ivec3;
using Face = std::array<int, 3>;

constexpr float kCellsPerTriangle = 70;
constexpr float kMaxCells = 8e6f;
constexpr float kCurvatureWeight = 3;
constexpr int kRelaxPasses = 3;

struct Net {
  std::vector<vec3> points;
  std::vector<Face> faces;
};

/// Puts a point in every cell that the surface crosses, and a quad around every crossed edge of the grid.
Net CastNet(const Field& field, float cell) {
  // Leaves more than one cell of margin on both sides, so the surface stays clear of the grid's
  // border. Bounds 10 cells wide get 15 samples, from -1.5 to 12.5 cells.
  const vec3 origin = field.bounds.low - 1.5f * cell;
  const ivec3 size = ivec3(field.bounds.Size() / cell) + 5;
  const ivec3 stride(1, size.x, size.x * size.y);
  const int total = stride.z * size.z;
  const auto place = [&](int i) { return ivec3(i % size.x, i / stride.y % size.y, i / stride.z); };
  std::vector<float> samples(total);
  for (int i = 0; i < total; ++i) samples[i] = field.distance(origin + vec3(place(i)) * cell);

  Net net;
  std::vector<int> pointOf(total, -1);
  // Makes a cell's point on first use and shares it between the quads around it. The clamp keeps a
  // poor projection within one cell of the centre.
  const auto pointIn = [&](int index) {
    if (pointOf[index] < 0) {
      pointOf[index] = int(net.points.size());
      const vec3 center = origin + (vec3(place(index)) + 0.5f) * cell;
      net.points.push_back(clamp(field.Project(center), center - cell, center + cell));
    }
    return pointOf[index];
  };
  for (int i = 0; i < total; ++i) {
    // Border samples lack a neighbour on some side, and the indices below would leave the grid or
    // wrap into another row.
    if (any(equal(place(i), ivec3(0))) || any(equal(place(i), size - 1))) continue;
    for (int axis = 0; axis < 3; ++axis) {
      const bool inside = samples[i] < 0;
      if (inside == (samples[i + stride[axis]] < 0)) continue;
      int u = stride[(axis + 1) % 3], v = stride[(axis + 2) % 3];
      // Swapping the two directions reverses the quad, so that it faces outwards whichever end of
      // the edge is inside.
      if (!inside) std::swap(u, v);
      const int a = pointIn(i - u - v), b = pointIn(i - v), c = pointIn(i), d = pointIn(i - u);
      net.faces.insert(net.faces.end(), {{a, b, c}, {a, c, d}});
    }
  }
  return net;
}

/// Collapses the edges that matter least, keeping every point on the surface.
class Simplifier {
 public:
  // The lists are sized from net_, which must therefore be declared before them.
  Simplifier(const Field& field, Net net)
      : field_(field), net_(std::move(net)), facesAt_(net_.points.size()), versions_(net_.points.size()) {
    for (vec3 point : net_.points) normals_.push_back(field.Normal(point));
    for (int face = 0; face < int(net_.faces.size()); ++face) {
      for (int point : net_.faces[face]) facesAt_[point].push_back(face);
    }
    faceCount_ = int(net_.faces.size());
  }

  void Reduce(int budget) {
    // Passing the point itself as the limit offers each edge once, from its end with the lower
    // index.
    for (int point = 0; point < int(net_.points.size()); ++point) Offer(point, point);
    while (faceCount_ > budget && !edges_.empty()) {
      const Edge edge = edges_.top();
      edges_.pop();
      // Versions only grow, so an equal sum means that neither end has changed since the edge was
      // offered. Outdated entries are simply dropped here.
      if (edge.version == versions_[edge.a] + versions_[edge.b]) Collapse(edge.a, edge.b);
    }
  }

  /// Evens the triangles out by drawing each point towards the middle of its neighbours.
  void Relax() {
    for (int point = 0; point < int(net_.points.size()); ++point) {
      vec4 sum(0);
      for (int other : Neighbours(point)) sum += vec4(net_.points[other], 1) * Bend(point, other);
      // A point that was collapsed away has no faces left, and so no neighbours.
      if (sum.w == 0) continue;
      const vec3 target = field_.Project(mix(net_.points[point], vec3(sum) / sum.w, 0.5f));
      if (!Folds(point, -1, target)) Put(point, target);
    }
  }

  Triangles Result() const {
    Triangles triangles;
    const auto vertex = [&](int point) { return Vertex{net_.points[point], normals_[point]}; };
    for (const auto& [a, b, c] : net_.faces) {
      if (a >= 0) AddTriangle(triangles, vertex(a), vertex(b), vertex(c));
    }
    return triangles;
  }

 private:
  struct Edge {
    float cost;
    int a, b, version;
    // Reversed, because priority_queue puts the greatest element on top and the cheapest edge is
    // wanted first.
    bool operator<(const Edge& other) const { return cost > other.cost; }
  };

  // Is 1 where the normals agree and about 5.2 where they are at right angles, so edges across a
  // bend are costlier to collapse and pull harder in Relax.
  float Bend(int a, int b) const { return 1 + kCurvatureWeight * distance(normals_[a], normals_[b]); }

  void Put(int point, vec3 position) {
    net_.points[point] = position;
    normals_[point] = field_.Normal(position);
  }

  std::vector<int> Neighbours(int point) const {
    std::vector<int> neighbours;
    for (int face : facesAt_[point]) {
      for (int other : net_.faces[face]) {
        if (other != point && !std::ranges::count(neighbours, other)) neighbours.push_back(other);
      }
    }
    return neighbours;
  }

  void Offer(int point, int lowestNeighbour) {
    for (int other : Neighbours(point)) {
      if (other < lowestNeighbour) continue;
      const float cost = distance(net_.points[point], net_.points[other]) * Bend(point, other);
      edges_.push({cost, point, other, versions_[point] + versions_[other]});
    }
  }

  /// Whether moving a point would turn a face of it away from the surface, those with `partner` aside.
  bool Folds(int point, int partner, vec3 target) const {
    return std::ranges::any_of(facesAt_[point], [&](int index) {
      const Face& face = net_.faces[index];
      if (std::ranges::count(face, partner)) return false;
      const vec3 outwards = Unit(normals_[face[0]] + normals_[face[1]] + normals_[face[2]]);
      const auto agreement = [&](vec3 moved) {
        const auto at = [&](int i) { return face[i] == point ? moved : net_.points[face[i]]; };
        // A face without area gets the opposite direction and so the worst agreement, -1.
        return dot(outwards, Unit(cross(Unit(at(1) - at(0)), Unit(at(2) - at(0))), -outwards));
      };
      // A face that already agrees by less than 0.4 may stay that way but not get worse; otherwise
      // it could never be moved.
      return agreement(target) < std::min(0.4f, agreement(net_.points[point]));
    });
  }

  void Collapse(int keep, int drop) {
    const std::vector<int> around = Neighbours(keep);
    const auto shared =
        std::ranges::count_if(Neighbours(drop), [&](int p) { return std::ranges::count(around, p); });
    // In a closed net, the ends of an edge share the two points opposite it. Merging ends that
    // share more would pinch the surface together.
    if (shared > 2) return;
    const vec3 target = field_.Project((net_.points[keep] + net_.points[drop]) / 2.f);
    if (Folds(keep, drop, target) || Folds(drop, keep, target)) return;
    // The list is taken out first, because the erasing below also touches the dropped point's own
    // list.
    for (int index : std::exchange(facesAt_[drop], {})) {
      Face& face = net_.faces[index];
      // Faces with both ends would become slivers, so they are removed from the lists of all their
      // corners; the others pass to `keep`.
      if (std::ranges::count(face, keep)) {
        for (int point : face) std::erase(facesAt_[point], index);
        face = {-1, -1, -1};
        --faceCount_;
      } else {
        std::ranges::replace(face, drop, keep);
        facesAt_[keep].push_back(index);
      }
    }
    Put(keep, target);
    // Both versions must change before the new offers, so that old entries go stale and the new
    // ones carry the current numbers.
    ++versions_[keep];
    ++versions_[drop];
    Offer(keep, 0);
  }

  const Field& field_;
  Net net_;
  std::vector<vec3> normals_;
  std::vector<std::vector<int>> facesAt_;
  std::vector<int> versions_;
  std::priority_queue<Edge> edges_;
  int faceCount_ = 0;
};

}  // namespace

Triangles MeshField(const Field& field, int budget, float cell) {
  const vec3 size = field.bounds.Size();
  const float volume = size.x * size.y * size.z;
  // Aims at 70 cells in the bounds for each triangle: a volume of 7 and a budget of 100 give a
  // cell of 0.1.
  if (cell <= 0) cell = std::cbrt(volume / (float(budget) * kCellsPerTriangle));
  // The lower limit holds for a requested cell size too. It caps the bounds at about 8 million
  // cells, so a volume of 8 gets no cell below 0.01.
  Simplifier simplifier(field, CastNet(field, std::max(cell, std::cbrt(volume / kMaxCells))));
  simplifier.Reduce(budget);
  for (int pass = 0; pass < kRelaxPasses; ++pass) simplifier.Relax();
  return simplifier.Result();
}

}  // namespace edgewise::bake::model
