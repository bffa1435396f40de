#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Templates are object trees read from content, never run themselves and copied with Instantiate.
/// "kit/button" names templates/kit/button.json; a name with an importer's suffix, such as
/// "models/key.glb", names that file. docs/content.md describes the format.
namespace edgewise {

bool TemplateExists(std::string_view name);
/// Loads on first use. Throws ContentError.
SceneObject& LoadTemplate(std::string_view name);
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
