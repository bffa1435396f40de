/*
 * Turns a program's name back into its source, trying the fixed programs first and then a prefix
 * followed by a decimal feature mask.
 */
#include "engine/render/program_sources.h"

#include <charconv>

namespace edgewise::programs {
namespace {

constexpr std::string_view kMeshPrefix = "mesh/";

}  // namespace

std::optional<gl::ProgramSource> Named(std::string_view name) {
  for (gl::ProgramSource source : {Interface(), Sky(), EdgeSmoothing()}) {
    if (source.name == name) return source;
  }
  if (!name.starts_with(kMeshPrefix)) return std::nullopt;
  unsigned features = 0;
  const std::string_view number = name.substr(kMeshPrefix.size());
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), features);
  // The number must fill the rest of the name: "mesh/5" gives Mesh(5), while "mesh/" and "mesh/5x"
  // give nothing.
  if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
  gl::ProgramSource source = Mesh(features);
  return source;
}

}  // namespace edgewise::programs
