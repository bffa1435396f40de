#pragma once

#include "bake/model/preview/raster.h"

namespace edgewise::bake::model {

/// A baked model, dressed and placed for a picture.
class Figure {
 public:
  /// `description` is "FILE[@x,y,z[,rx,ry,rz[,scale]]]" and then any number of "+NODE=WHAT" to dress it with.
  explicit Figure(const std::string& description);

  /// "NODE=WHAT": a .png replaces the node's texture, "#rrggbb" tints it, and a model hangs on it.
  void Dress(const std::string& setting);
  /// The figure and all that hangs on it, in a pose.
  Batches Draw(const std::vector<Transform>& pose, const mat4& parent = mat4(1)) const;

  const Model& GetModel() const { return model_; }
  std::string Name() const { return file_.stem(); }

 private:
  std::filesystem::path file_;
  Model model_;
  Transform place_;
  std::vector<std::shared_ptr<const Picture>> textures_;  ///< By material.
  std::map<int, std::shared_ptr<const Picture>> swapped_;
  std::map<int, vec4> tints_;
  std::multimap<int, std::shared_ptr<const Figure>> attached_;
};

/// "#rrggbb" in sRGB.
vec3 ParseColor(const std::string& text);
/// A vertex of a skinned mesh where the joints' `skin` matrices take it.
Vertex Deform(Vertex vertex, const std::vector<mat4>& skin);
/// What takes each node from its place at rest to its place in a pose.
std::vector<mat4> SkinMatrices(const Model& model, const std::vector<Transform>& pose);

}  // namespace edgewise::bake::model
