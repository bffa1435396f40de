/*
 * Loads a model source and its includes into a list of roots that share one scope. Included files
 * come before the file that names them, and the rest follows from that order: later definitions
 * and section entries replace earlier ones.
 */
#include "bake/model/document.h"

#include <nlohmann/json.hpp>

namespace edgewise::bake::model {

Document::Document(Job& job) : scope_(std::make_shared<Scope>()) {
  // A fixed seed, so that baking the same source again draws the same numbers.
  scope_->random = std::make_shared<Random>(1);
  Load(job, job.File().lexically_normal());
}

void Document::Load(Job& job, const std::filesystem::path& file) {
  // A file included twice counts once. As it is noted before its own includes are followed, files
  // that include each other come to an end too.
  if (std::ranges::count(files_, file)) return;
  files_.push_back(file);
  const Value root(std::make_shared<nlohmann::ordered_json>(job.Load(file).Json()), file.string(), "",
                   scope_);
  root.Allow("include define materials skeleton nodes parts chains poses clips");
  for (const Value& name : root["include"].OneOrMore()) {
    const auto included = (file.parent_path() / name.Text()).lexically_normal();
    if (!is_regular_file(included)) name.Fail("there is no file " + included.string());
    Load(job, included);
  }
  // Runs after the includes, so this file's definitions win over theirs.
  for (const auto& [name, value] : root["define"].Definitions()) scope_->names[name] = value;
  roots_.push_back(root);
}

std::vector<std::pair<std::string, Value>> Document::Section(std::string_view name) const {
  using Entry = std::pair<std::string, Value>;
  std::vector<Entry> entries;
  for (const Value& root : roots_) {
    for (const Entry& entry : root[name].Members()) {
      const auto earlier = std::ranges::find(entries, entry.first, &Entry::first);
      if (earlier == entries.end()) {
        entries.push_back(entry);
      } else {
        *earlier = entry;
      }
    }
  }
  return entries;
}

std::vector<Value> Document::Parts() const {
  std::vector<Value> parts;
  for (const Value& root : roots_) {
    for (const Value& part : root["parts"].Items()) parts.push_back(part);
  }
  return parts;
}

}  // namespace edgewise::bake::model
