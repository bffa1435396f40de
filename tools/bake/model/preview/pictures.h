#pragma once

#include "bake/model/preview/raster.h"

namespace edgewise::bake::model {

/// What the command line asks of a picture. Lists that were not given are empty.
struct Request {
  std::vector<std::string> figures;
  std::vector<std::string> dress;
  std::string clipFile;
  std::vector<std::string> clips;
  std::vector<float> frames;
  std::vector<float> angles;
  std::optional<float> pitch;
  std::optional<Camera> camera;
  std::optional<glm::ivec2> size;
  Backdrop backdrop;
  bool portrait = false;
  float opponent = 0;
};

/// One model from several sides, or a line-up of several.
Picture DrawViews(const Request& request);
/// All the models together, from the request's camera.
Picture DrawScene(const Request& request);
/// A row of labelled frames for each clip.
Picture DrawSheet(const Request& request);

}  // namespace edgewise::bake::model
