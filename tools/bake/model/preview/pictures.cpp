/*
 * Composes the three kinds of preview from a Request. Each loads and dresses its figures, chooses
 * poses and turns them into batches. The scene goes straight to the renderer with the request's
 * camera, while views and sheets are first gathered as rows of cells, because their common scale
 * is known only once every cell exists. DrawCells then finds that scale, renders each cell and has
 * Tile join the results.
 */
#include "bake/model/preview/pictures.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/files.h"
#include "bake/model/gltf.h"
#include "bake/model/preview/figure.h"
#include "bake/model/surface.h"

namespace edgewise::bake::model {
namespace {

using glm::ivec2;

constexpr int kSheetFrames = 8;
// Limits how narrow a view gets, not how many there are: further columns widen the whole picture.
constexpr int kMostColumns = 8;
constexpr int kGap = 2;
// How far the flat camera steps back, to have the models ahead of its near plane. Without
// perspective this does not change their size.
constexpr float kFarAway = 500;
const vec3 kInk(0.1f, 0.13f, 0.22f), kEventInk(0.85f, 0.05f, 0.1f);

// Holds only the camera's rotation; its position follows in DrawCells from the bounds of all
// cells.
struct Cell {
  Batches batches;
  quat view;
  std::string label;
  std::string events;
};

using Rows = std::vector<std::vector<Cell>>;

void Append(Batches& batches, const Batches& more) {
  batches.insert(batches.end(), more.begin(), more.end());
}

std::vector<Figure> LoadFigures(const Request& request) {
  std::vector<Figure> figures;
  for (const std::string& description : request.figures) {
    Figure& figure = figures.emplace_back(description);
    const Model& model = figure.GetModel();
    for (const std::string& setting : request.dress) {
      // In a scene, a setting applies to the figures that have its node. Otherwise a missing node
      // goes on to Dress, which throws.
      if (request.camera && model.Find(setting.substr(0, setting.find('='))) < 0) continue;
      figure.Dress(setting);
    }
    // Measured at rest, with the figure's place and hung models included; the triangle count
    // printed beside it is the model's own.
    Bounds bounds;
    for (const Batch& batch : figure.Draw(model.RestPose())) {
      for (const Vertex& vertex : batch.triangles) bounds.Add(vertex.position);
    }
    fmt::print("{}: {} triangles, {} draw calls, x {:.2f}..{:.2f}, y {:.2f}..{:.2f}, z {:.2f}..{:.2f}\n",
               figure.Name(), model.TriangleCount(), model.DrawCallCount(), bounds.low.x, bounds.high.x,
               bounds.low.y, bounds.high.y, bounds.low.z, bounds.high.z);
  }
  return figures;
}

// The reference points into the model, so the caller must keep that model alive while using the
// clip.
const Clip& FindClip(const Model& model, const std::string& name) {
  const auto found = std::ranges::find(model.clips, name, &Clip::name);
  if (found == model.clips.end()) throw BakeError("there is no clip \"" + name + "\"");
  return *found;
}

// Returns a copy, which callers keep in a local variable for as long as they use a clip found in
// it.
Model ClipsFor(const Figure& figure, const Request& request) {
  return request.clipFile.empty() ? figure.GetModel() : ReadGlb(request.clipFile);
}

/// The pose of a still picture. The clips and frames asked for go to the skinned figures in turn.
std::vector<Transform> StillPose(const Figure& figure, const Request& request, size_t& turn) {
  const Model& model = figure.GetModel();
  // Leaves before the turn moves on, so a plain prop between two fighters does not use up a clip.
  if (request.clips.empty() || (!model.jointCount && model.clips.empty())) return model.RestPose();
  const Model owner = ClipsFor(figure, request);
  // Must be read before the next statement advances the turn. With clips A and B and frames 10 and
  // 20, the third figure gets A at 10 again.
  const float frame = request.frames.empty() ? 0 : request.frames[turn % request.frames.size()];
  return model.Sample(owner, FindClip(owner, request.clips[turn++ % request.clips.size()]),
                      frame / kFramesPerSecond);
}

/// At 0 degrees the camera sees the model's front, and at 90 its right side.
quat ViewFrom(float degrees, float pitch) {
  // An unturned camera looks along +z, so it takes half a turn to meet a front that faces +z.
  return Euler({pitch, 180 + degrees, 0});
}

/// A slab of half-metre checks whose top is the ground.
Batch Floor(vec3 center, float reach) {
  constexpr float kCheck = 0.5f;
  Batch floor{.material = {.doubleSided = true, .unlit = true}};
  // A reach of 1 gives 2 * 2 + 4 = 8 checks, or 4 metres. The count is always even, so half of it
  // is whole, and the cap of 60 bounds the triangles.
  const int count = std::min(2 * int(reach / kCheck) + 4, 60);
  // Rounding to whole checks keeps the lines on multiples of half a metre in the world, wherever
  // the view is centred.
  const vec3 corner = (round(vec3(center.x, 0, center.z) / kCheck) - vec3(count / 2, 0, count / 2)) * kCheck;
  for (int i = 0; i < count * count; ++i) {
    const ivec2 check(i % count, i / count);
    const vec4 color = (check.x + check.y) % 2 ? vec4(0.52f, 0.56f, 0.6f, 1) : vec4(0.66f, 0.7f, 0.73f, 1);
    AddSheet(floor.triangles, 1, 1, [&](int z, int x) {
      return Vertex{.position = corner + vec3(check.x + x, 0, check.y + z) * kCheck, .color = color};
    });
  }
  return floor;
}

// Turns each vertex into its own cell's view, so x and y are what that camera sees. One box around
// all cells is what gives them a common scale.
Bounds SeenBounds(const Rows& rows) {
  Bounds bounds;
  for (const auto& row : rows) {
    for (const Cell& cell : row) {
      for (const Batch& batch : cell.batches) {
        for (const Vertex& vertex : batch.triangles) bounds.Add(inverse(cell.view) * vertex.position);
      }
    }
  }
  return bounds;
}

// Allows 5 cm of sinking. Anything lower, such as a hanging item, would be cut by the floor, so
// DrawViews then leaves the floor out for every cell.
bool StandsOnGround(const Batches& batches) {
  return std::ranges::all_of(batches,
                             [](const Batch& batch) { return BoundsOf(batch.triangles).low.y > -0.05f; });
}

// Takes the step from the first picture, so there must be one and all must share its size. Three
// of width 200 make 3 * 202 - 2 = 604; shorter rows leave plain background.
Picture Tile(const std::vector<std::vector<Picture>>& rows) {
  size_t columns = 0;
  for (const auto& row : rows) columns = std::max(columns, row.size());
  const ivec2 step = rows[0][0].size + kGap;
  Picture whole(step * ivec2(columns, rows.size()) - kGap, vec4(kInk, 1));
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) whole.Paste(rows[y][x], step * ivec2(x, y));
  }
  return whole;
}

/// Draws every cell at the same scale, so that sizes and travel compare.
Picture DrawCells(const Rows& rows, const Request& request, int width, bool floor) {
  const Bounds seen = SeenBounds(rows);
  // Also protects the division by the width below.
  if (seen.Size().x <= 0) throw BakeError("there is nothing to draw");
  // Leaves a margin, larger in height because the labels need room.
  const vec2 extent = vec2(seen.Size()) * vec2(1.06f, 1.18f);
  // The shape follows the content within limits: an extent of 1 by 2 at width 200 is held to a
  // ratio of 1.8, so 360 pixels high.
  const ivec2 size =
      request.size.value_or(ivec2(width, float(width) * glm::clamp(extent.y / extent.x, 0.55f, 1.8f)));
  // The camera takes a half height, so the width is converted too and the larger need wins. An
  // extent of 4 by 1 in 200 by 110 pixels needs 4 * 110 / 200 = 2.2, half of which is 1.1.
  const float halfHeight = std::max(extent.y, extent.x * float(size.y) / float(size.x)) / 2;
  // Looking slightly higher moves the figures down, away from the labels.
  const vec3 center = seen.Center() + vec3(0, halfHeight * 0.08f, 0);
  std::vector<std::vector<Picture>> pictures;
  for (const auto& row : rows) {
    pictures.emplace_back();
    // A copy, so the floor can be added to it. The floor comes after the bounds were taken and so
    // does not shrink the figures.
    for (Cell cell : row) {
      if (floor) cell.batches.push_back(Floor(cell.view * center, std::max(extent.x, extent.y) / 2));
      // The centre is in view space and is turned back into the world for each cell, so the same
      // point of the common box is in the middle of each picture.
      const Camera camera{cell.view * (center - vec3(0, 0, kFarAway)), cell.view, 0, halfHeight};
      Picture& picture = pictures.back().emplace_back(Render(cell.batches, camera, request.backdrop, size));
      picture.Write(cell.label, {5, 17}, kInk);
      picture.Write(cell.events, {5, 35}, kEventInk);
    }
  }
  return Tile(pictures);
}

/// As the game frames a fighter's face for its avatar.
Picture DrawPortrait(const Figure& figure, const std::vector<Transform>& pose, const Request& request) {
  const Model& model = figure.GetModel();
  int node = model.Find("Face");
  // Climbs two parents; a missing face or a root reached too early leaves a negative index.
  for (int up = 0; up < 2 && node >= 0; ++up) node = model.nodes[node].parent;
  if (node < 0) throw BakeError(figure.Name() + " has no \"Face\" with a grandparent");
  // Stands 1.2 in front of the node and 0.4 above it, turned back and tilted down by 10 degrees.
  // Since the node is posed, the camera moves with it.
  const Transform eye =
      Transform::From(model.Place(pose)[node] * Transform{{0, 0.4f, 1.2f}, Euler({10, 180, 0})}.Matrix());
  return Render(figure.Draw(pose), {eye.position, eye.rotation, 0, 0.3f}, request.backdrop,
                request.size.value_or(ivec2(240)));
}

// Rounds, so a time stored a hair below a frame still counts as that frame.
int FrameAt(float time) {
  return int(std::lround(time * kFramesPerSecond));
}

/// Evenly spread frames, of which the nearest gives way to each event.
std::vector<float> FramesToShow(const Clip& clip) {
  std::vector<float> frames, events;
  const float last = float(FrameAt(clip.Duration()));
  // A loop leaves out its last frame, which equals the first. With 24 frames it shows 0, 3 ... 21;
  // a clip that ends at 21 shows the same, its end included. Very short clips repeat frames.
  for (float i = 0; i < kSheetFrames; ++i)
    frames.push_back(std::round(last * i / (kSheetFrames - !clip.loop)));
  for (const Event& event : clip.events) {
    const float frame = float(FrameAt(event.time));
    // Two events on one frame take one place, and once no spread frame is left the remaining
    // events are dropped.
    if (frames.empty() || std::ranges::count(events, frame)) continue;
    // With 0, 3 ... 21, an event at 10 removes 9. Events are kept in a list of their own, so a
    // later one cannot remove them.
    frames.erase(std::ranges::min_element(frames, {}, [&](float other) { return std::abs(other - frame); }));
    events.push_back(frame);
  }
  frames.insert(frames.end(), events.begin(), events.end());
  std::ranges::sort(frames);
  return frames;
}

std::string EventsAt(const Clip& clip, float frame) {
  std::string names;
  for (const Event& event : clip.events) {
    // Uses the same rounding as FramesToShow, so an event's name appears under the frame chosen
    // for it.
    if (FrameAt(event.time) == int(frame)) names += event.name + " ";
  }
  return names;
}

// Stands ahead on +z and turned round to face the first figure, in the first frame of "Idle" or
// else at rest.
Batches DrawOpponent(const Figure& figure, const Model& owner, float distance) {
  const Model& model = figure.GetModel();
  const auto idle = std::ranges::find(owner.clips, "Idle", &Clip::name);
  return figure.Draw(idle == owner.clips.end() ? model.RestPose() : model.Sample(owner, *idle, 0),
                     Transform{{0, 0, distance}, Euler({0, 180, 0})}.Matrix());
}

}  // namespace

Picture DrawViews(const Request& request) {
  const std::vector<Figure> figures = LoadFigures(request);
  const bool alone = figures.size() == 1;
  std::vector<float> angles = request.angles;
  if (angles.empty()) angles = alone ? std::vector<float>{0, 35, 90, 180} : std::vector<float>{25};
  // A single model has its angles side by side in one row; a line-up has a row for each angle and
  // a column for each figure.
  Rows rows(alone ? 1 : angles.size());
  std::vector<Picture> portraits;
  bool floor = true;
  size_t turn = 0;
  for (const Figure& figure : figures) {
    const auto pose = StillPose(figure, request, turn);
    if (request.portrait) portraits.push_back(DrawPortrait(figure, pose, request));
    // Drawn once per figure; the angles differ only in the camera.
    const Batches batches = figure.Draw(pose);
    floor = floor && StandsOnGround(batches);
    const std::string label = fmt::format("{}  {}", figure.Name(), figure.GetModel().TriangleCount());
    for (size_t i = 0; i < angles.size(); ++i) {
      rows[alone ? 0 : i].push_back({batches, ViewFrom(angles[i], request.pitch.value_or(10)), label});
    }
  }
  if (request.portrait) return Tile({portraits});
  // Four views get 400 pixels each, one gets 533, and ten still get 200.
  return DrawCells(rows, request, 1600 / std::clamp(int(rows[0].size()), 3, kMostColumns), floor);
}

// The request must have a camera, as it is read unchecked; the view command comes here only when
// it does.
Picture DrawScene(const Request& request) {
  Batches batches;
  size_t turn = 0;
  for (const Figure& figure : LoadFigures(request))
    Append(batches, figure.Draw(StillPose(figure, request, turn)));
  return Render(batches, *request.camera, request.backdrop, request.size.value_or(ivec2(540, 960)));
}

Picture DrawSheet(const Request& request) {
  const std::vector<Figure> figures = LoadFigures(request);
  // Only the first figure plays the clips. The last is the opponent, so with a single model it
  // faces a copy of itself.
  const Figure& figure = figures.front();
  const Model owner = ClipsFor(figure, request);
  // Without names, every clip of the file gets its rows.
  std::vector<Clip> clips = request.clips.empty() ? owner.clips : std::vector<Clip>();
  for (const std::string& name : request.clips) clips.push_back(FindClip(owner, name));
  const Batches opponent =
      request.opponent > 0 ? DrawOpponent(figures.back(), owner, request.opponent) : Batches();

  Rows rows;
  for (const Clip& clip : clips) {
    for (float angle : request.angles.empty() ? std::vector<float>{90} : request.angles) {
      auto& row = rows.emplace_back();
      for (float frame : request.frames.empty() ? FramesToShow(clip) : request.frames) {
        Batches batches = figure.Draw(figure.GetModel().Sample(owner, clip, frame / kFramesPerSecond));
        Append(batches, opponent);
        const std::string label = fmt::format("{} {}/{}", clip.name, frame, FrameAt(clip.Duration()));
        row.push_back({batches, ViewFrom(angle, request.pitch.value_or(4)), label, EventsAt(clip, frame)});
      }
    }
  }
  // The default eight frames get 240 pixels each; the clamp keeps cells between 160 and 480.
  return DrawCells(
      rows, request,
      1920 / std::clamp(int(request.frames.empty() ? kSheetFrames : request.frames.size()), 4, 12), true);
}

}  // namespace edgewise::bake::model
