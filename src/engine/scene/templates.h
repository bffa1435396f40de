#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/document.h"
#include "engine/scene/component.h"

/// Templates are object trees read from content, never run themselves and copied with Instantiate.
/// "kit/button" names templates/kit/button.json; a name with an importer's suffix, such as
/// "models/key.glb", names that file. docs/content.md describes the format.
namespace edgewise {

bool TemplateExists(std::string_view name);
/// Loads on first use. Throws ContentError.
SceneObject& LoadTemplate(std::string_view name);
/// Whether LoadTemplate has built it and UnloadTemplate has not let it go since.
bool IsTemplateLoaded(std::string_view name);
/// Lets a loaded template go at the end of the frame, with the files that no other loaded template imported
/// (a model's meshes); its copies keep what they share with it until they go too. Naming it again loads it
/// anew, and handles to the old one read as empty.
void UnloadTemplate(std::string_view name);

/// A template that content names as "@locations/bamboo_grove", built only when first asked for: for a list
/// of which a run needs one at a time, so that reading the list costs nothing and what is done with can go.
class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }
  bool IsLoaded() const { return IsTemplateLoaded(name_); }
  /// Builds it on first use. Throws ContentError.
  SceneObject& Load() const { return LoadTemplate(name_); }
  void Unload() const { UnloadTemplate(name_); }

 private:
  std::string name_;
};

/// Reads "@name" of a template that exists, or null.
void ReadValue(const ContentNode& node, TemplateRef& ref);

/// Every template directly in a folder such as "UI/Dialogs/", in the order of their names.
std::vector<Ref<SceneObject>> LoadTemplates(std::string_view folder);

/// Copies a template or a live object with everything below it, under the name "<name> (copy)" and with
/// its local place. Listed fields are copied, and references into the original point into the copy.
/// The copy's components are created before this returns, if it is active.
SceneObject& Instantiate(SceneObject& original, Ref<SceneObject> parent = {});
/// Copies the component's object and returns the component's copy.
template <std::derived_from<Component> T>
T& Instantiate(T& original, Ref<SceneObject> parent = {}) {
  return *Instantiate(original.Object(), parent).template Get<T>();
}

/// Reads scenes/<name>.json into an inactive holder whose children are the scene's roots.
SceneObject& BuildScene(std::string_view name);

/// Lets files of another format serve as templates: fills `root`, which is inactive, from the file.
using TemplateImporter = void (*)(const std::string& path, SceneObject& root);
/// Called while the program starts.
bool RegisterTemplateImporter(std::string suffix, TemplateImporter importer);

}  // namespace edgewise
