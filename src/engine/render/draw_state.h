#pragma once

#include <compare>
#include <set>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace edgewise::gl {

/// All that a draw's program is compiled for besides its text: the kind of target drawn into, the fixed
/// state, how vertices are laid out and what kind of picture each texture unit holds. A software rasteriser
/// compiles a program anew for each of these, so a draw in another context with the same state compiles what
/// this one will need.
struct DrawState {
  /// One vertex attribute: location, count, type, whether normalised, stride, offset.
  using Attribute = std::vector<int>;
  /// One texture unit: unit, whether both sides are powers of two, whether it has more than one level,
  /// the minifying filter, the wrap.
  using Picture = std::vector<int>;

  std::string program;
  /// 0 for the window, else the colour format of the target.
  int target = 0;
  int samples = 0;
  bool hasDepth = false, blend = false, depthTest = false, depthWrite = false;
  std::vector<Attribute> attributes;
  std::vector<Picture> pictures;

  auto operator<=>(const DrawState&) const = default;

  EDGEWISE_FIELDS(DrawState, (), program, target, samples, hasDepth, blend, depthTest, depthWrite, attributes,
                  pictures)
};

/// What the driver's current context is about to draw with.
DrawState CaptureDrawState();

/// While on, every draw notes its state, once.
void RecordDrawStates(bool isOn);
const std::set<DrawState>& RecordedDrawStates();
/// Called by every draw.
void NoteDraw();

/// For CaptureDrawState: a texture's size, which OpenGL ES 3.0 cannot be asked for.
void NoteTextureSize(unsigned texture, int width, int height);

}  // namespace edgewise::gl
