/*
 * Turns content files into object trees, either as templates kept by name or as the roots of a
 * scene. A Builder first creates objects and components while queueing their fields, then reads
 * the fields in that order. Templates named inside other files are built in place by the same
 * Builder, so their fields join the same queue. LoadTemplate keeps the finished root for later
 * calls, and UnloadTemplate drops it along with imported files that no other loaded template
 * lists.
 */
#include "engine/scene/templates.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "engine/content/read.h"
#include "engine/scene/component_type.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"

namespace edgewise {
namespace {

constexpr int kMaxNesting = 32;
constexpr std::string_view kObjectKeys =
    "name, template, active, tag, layer, position, rotation, scale, overrides, children";

// Made on first use, so an importer can register during static initialization, whichever source
// file is initialized first.
std::map<std::string, TemplateImporter>& Importers() {
  static std::map<std::string, TemplateImporter> importers;
  return importers;
}

TemplateImporter ImporterFor(std::string_view name) {
  // The extension includes its dot, so "models/key.glb" looks up ".glb" and suffixes must be
  // registered in that form.
  const auto found = Importers().find(std::filesystem::path(name).extension());
  return found == Importers().end() ? nullptr : found->second;
}

std::string TemplateFile(std::string_view name) {
  return ImporterFor(name) ? std::string(name) : fmt::format("templates/{}.json", name);
}

/// Builds in two passes, objects and then fields, so that a field can refer to any object. Fields are read
/// in the order in which they were met, so an override comes after the template that it changes.
class Builder {
 public:
  void AddChildren(const ContentNode& list, SceneObject& parent) {
    for (const ContentNode& child : list.Items()) Apply(child, Scene::Create("Object", parent));
  }

  void ApplyTemplate(std::string_view name, SceneObject& object) {
    // "kit/button" names the object "button". A "name" key is applied later and replaces it.
    object.name = std::filesystem::path(name).stem();
    if (const TemplateImporter importer = ImporterFor(name)) {
      imports_.emplace_back(name);
      return importer(std::string(name), object);
    }
    Apply(ReadContentJson(TemplateFile(name)).Root(), object);
  }

  void ReadFields() const {
    for (const auto& [type, component, node] : reads_) type->read(node, *component);
  }

  /// The files of other formats that went into it, at any depth.
  std::vector<std::string> TakeImports() { return std::move(imports_); }

 private:
  // Holds a plain pointer, so the component must stay alive until ReadFields has run.
  struct PendingRead {
    const ComponentType* type;
    Component* component;
    ContentNode node;
  };

  void Apply(const ContentNode& node, SceneObject& object) {
    // The template goes first so that the keys beside it win: a "position" here replaces the one
    // the template set.
    if (const auto base = node.Find("template")) Nest(*base, object);
    for (const auto& [key, value] : node.Members()) ApplyKey(key, value, object);
    // Overrides come before the children, so they name what the template brought and nothing else.
    if (const auto overrides = node.Find("overrides")) Override(*overrides, object);
    if (const auto children = node.Find("children")) AddChildren(*children, object);
  }

  void Nest(const ContentNode& name, SceneObject& object) {
    if (!TemplateExists(name.AsString()))
      name.Fail(fmt::format("no template {}", TemplateFile(name.AsString())));
    // Counts depth, not the total: templates side by side do not add up, while one that names
    // itself goes ever deeper until it passes the limit.
    if (++nesting_ > kMaxNesting) name.Fail("the template contains itself");
    ApplyTemplate(name.AsString(), object);
    --nesting_;
  }

  // A "layer" is given to the whole tree as it stands, including what the template brought. The
  // children listed in this node do not exist yet and are not reached by it.
  void ApplyKey(std::string_view key, const ContentNode& value, SceneObject& object) {
    if (key == "name")
      object.name = value.AsString();
    else if (key == "tag")
      object.tag = value.AsString();
    else if (key == "active")
      object.SetActive(value.AsBool());
    else if (key == "position")
      object.SetLocalPosition(ReadAs<Vec3>(value));
    else if (key == "rotation")
      object.SetLocalRotation(ReadAs<Quat>(value));
    else if (key == "scale")
      object.SetLocalScale(ReadAs<Vec3>(value));
    else if (key == "layer")
      object.ForEachInTree([layer = ReadAs<Layer>(value)](SceneObject& part) { part.layer = layer; });
    else if (key != "template" && key != "overrides" && key != "children")
      ApplyComponent(key, value, object);
  }

  /// "Kind" is the object's first component of that kind and "Kind#2" its second, added when missing.
  void ApplyComponent(std::string_view key, const ContentNode& fields, SceneObject& object) {
    const std::size_t hash = key.find('#');
    const ComponentType* type = FindComponentType(key.substr(0, hash));
    if (!type || !type->create)
      fields.Fail(fmt::format("unknown key; expected a kind of component or one of {}", kObjectKeys));
    int wanted = hash == key.npos ? 1 : std::atoi(std::string(key.substr(hash + 1)).c_str());
    Component* component = nullptr;
    for (const auto& candidate : object.Components()) {
      Component& existing = *candidate;
      // The exact type is compared, so a derived kind does not count. For "Kind#2" the first match
      // lowers the number to 1 and the second to 0, which picks it; later matches go below 0 and
      // change nothing.
      if (typeid(existing) == *type->id && --wanted == 0) component = &existing;
    }
    if (!component) component = &object.Attach(type->create());
    // Nothing is read yet. The object goes along as the scope of the node for when the fields are
    // read.
    reads_.push_back({type, component, fields.WithScope(object)});
  }

  void Override(const ContentNode& overrides, SceneObject& object) {
    for (const auto& [path, change] : overrides.Members()) {
      // An exact path from the object wins over a bare name found at any depth.
      Ref<SceneObject> target = object.Find(path);
      if (!target) target = object.FindDescendant(path);
      if (!target) change.Fail(fmt::format("no object \"{}\" to override", path));
      // A change is a full node, so it may set components, add children or hold overrides of its
      // own.
      Apply(change, *target);
    }
  }

  std::vector<PendingRead> reads_;
  std::vector<std::string> imports_;
  int nesting_ = 0;
};

struct LoadedTemplate {
  Ref<SceneObject> root;
  std::vector<std::string> imports;
};

// A type of its own to ask Engine::Local for. The transparent comparison lets a string_view be
// looked up without making a string.
struct LoadedTemplates : std::map<std::string, LoadedTemplate, std::less<>> {};

bool IsImportedByAny(const LoadedTemplates& loaded, const std::string& file) {
  return std::ranges::any_of(
      loaded, [&](const auto& entry) { return std::ranges::count(entry.second.imports, file) > 0; });
}

}  // namespace

bool RegisterTemplateImporter(std::string suffix, TemplateImporter importer) {
  // The first importer for a suffix stays; a second one is refused with false.
  return Importers().emplace(std::move(suffix), importer).second;
}

bool TemplateExists(std::string_view name) {
  return ContentExists(TemplateFile(name));
}

SceneObject& LoadTemplate(std::string_view name) {
  auto& loaded = Engine::Local<LoadedTemplates>();
  if (const auto found = loaded.find(name); found != loaded.end()) return *found->second.root;
  SceneObject& root = Scene::Create("", Scene::Current().Templates());
  Builder builder;
  builder.ApplyTemplate(name, root);
  // Known before its fields are read, so that templates may refer to each other.
  const auto entry = loaded.emplace(name, LoadedTemplate{root, builder.TakeImports()}).first;
  // If a field cannot be read, the name is forgotten again, so the next call builds anew instead
  // of returning a half-read tree.
  try {
    builder.ReadFields();
  } catch (const ContentError&) {
    loaded.erase(entry);
    throw;
  }
  return root;
}

bool IsTemplateLoaded(std::string_view name) {
  return Engine::Local<LoadedTemplates>().contains(name);
}

void UnloadTemplate(std::string_view name) {
  auto& loaded = Engine::Local<LoadedTemplates>();
  const auto found = loaded.find(name);
  if (found == loaded.end()) return;
  // The handle may be empty if the root is already gone; the entry and its imports are still
  // dropped.
  if (const Ref<SceneObject> root = found->second.root) {
    // Out of the holder first: nothing else may destroy a template.
    root->SetParent(Scene::Current().Workbench(), Keep::Local);
    root->Destroy();
  }
  // Taken out before the entry is erased, and the entry is erased before the check below, or its
  // own list would keep each file in use.
  const std::vector<std::string> imports = std::move(found->second.imports);
  loaded.erase(found);
  for (const std::string& file : imports) {
    if (!IsImportedByAny(loaded, file)) ReleaseUnusedAsset(file);
  }
}

void ReadValue(const ContentNode& node, TemplateRef& ref) {
  if (node.IsNull()) {
    ref = {};
    return;
  }
  const std::string& written = node.AsString();
  if (!written.starts_with('@')) node.Expected("a template such as \"@kit/button\"");
  const std::string name = written.substr(1);
  // Checks only that the content exists. The template is not built here, so reading a long list of
  // references stays cheap.
  if (!TemplateExists(name)) node.Fail(fmt::format("no template {}", TemplateFile(name)));
  ref = TemplateRef(name);
}

std::vector<Ref<SceneObject>> LoadTemplates(std::string_view folder) {
  std::vector<Ref<SceneObject>> templates;
  for (const std::string& name : ListContent(fmt::format("templates/{}", folder), ".json")) {
    // The names listed are relative to the folder, which is put back in front to give the name
    // LoadTemplate keeps it under.
    templates.emplace_back(LoadTemplate((std::filesystem::path(folder) / name).string()));
  }
  return templates;
}

SceneObject& BuildScene(std::string_view name) {
  const ContentNode file = ReadContentJson(fmt::format("scenes/{}.json", name)).Root();
  SceneObject& holder = Scene::Create(std::string(name), Scene::Current().Workbench());
  Builder builder;
  builder.AddChildren(file, holder);
  // Runs once every root and its children exist, so a field in the first root can refer to an
  // object in the last.
  builder.ReadFields();
  return holder;
}

}  // namespace edgewise
