#pragma once

#include <filesystem>
#include <vector>

#include "bake/job.h"
#include "bake/model/value.h"

namespace edgewise::bake::model {

/// A model's source together with the fragments that it includes.
class Document {
 public:
  explicit Document(Job& job);

  /// The entries of a section such as "poses" from every file. An including file's entry replaces an
  /// included one of the same name.
  std::vector<std::pair<std::string, Value>> Section(std::string_view name) const;
  std::vector<Value> Parts() const;

 private:
  void Load(Job& job, const std::filesystem::path& file);

  ScopePtr scope_;
  std::vector<std::filesystem::path> files_;
  std::vector<Value> roots_;
};

}  // namespace edgewise::bake::model
