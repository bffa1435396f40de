/*
 * Maps names to screens for a manager, filling the map from the manager's descendants or from
 * templates. New screens go to `enrol_`, the manager's callback, which has to call Put; the
 * loading code does not file them itself. Expect only looks a name up, while FindOrLoad may also
 * instantiate its template.
 */
#pragma once

#include <map>

#include "core/views/base_view.h"
#include "engine/base/fault.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_rect.h"
#include "platform/log.h"

namespace edgewise {

/// The screens of one kind by name, and the making of missing ones from the templates
/// <folder><name><suffix>. Both managers keep one.
template <class Kind>
class ScreenRegistry {
 public:
  using Screens = std::map<std::string, Ref<Kind>, std::less<>>;

  ScreenRegistry(Component& manager, std::string folder, std::string suffix, std::function<void(Kind&)> enrol)
      : manager_(manager), folder_(std::move(folder)), suffix_(std::move(suffix)), enrol_(std::move(enrol)) {}

  const Screens& All() const { return screens_; }
  // A second screen with the same name takes the place of the first in the map.
  void Put(Kind& screen) { screens_[screen.name] = screen; }

  /// Logs "<operation> - <name> view does not exist!!" when there is none.
  Ref<Kind> Expect(std::string_view name, std::string_view operation) const {
    const Ref<Kind> screen = Find(name);
    if (!screen) log::Error("{} - {} view does not exist!!", operation, name);
    return screen;
  }

  Ref<Kind> FindOrLoad(const std::string& name) {
    // With the folder "UI/Dialogs/", the suffix "Dialog" and the name "Shop", the path is
    // "UI/Dialogs/ShopDialog".
    const std::string path = folder_ + name + suffix_;
    if (!Find(name) && TemplateExists(path)) Load(LoadTemplate(path));
    // Looks again after loading, because a screen is filed under its own `name` field. A template
    // whose field differs from the requested name still ends in the fault.
    const Ref<Kind> screen = Expect(name, "ShowView");
    if (!screen) ReportFault("no screen is named " + name + "; its template would be " + path);
    return screen;
  }

  void LoadFromChildren() {
    for (const Ref<Kind>& screen : manager_.Object().GetAllInChildren<Kind>()) {
      // Compares the screen and not just the name, so one that is already filed is not enrolled
      // twice.
      if (Find(screen->name) != screen) enrol_(*screen);
    }
  }

  void LoadFromResources() {
    for (const Ref<SceneObject>& source : LoadTemplates(folder_)) {
      const Ref<Kind> screen = source->Get<Kind>();
      // The name is read from the template before anything is instantiated, so unnamed or already
      // known screens cost no copy.
      if (screen && !screen->name.empty() && source->Get<UiRect>() && !Find(screen->name)) Load(*source);
    }
  }

 private:
  Ref<Kind> Find(std::string_view name) const {
    // The map's `std::less<>` lets this search take a string_view without building a string.
    const auto found = screens_.find(name);
    return found == screens_.end() ? nullptr : found->second;
  }

  void Load(SceneObject& source) {
    SceneObject& object = Instantiate(source, manager_.Object());
    object.name = source.name;
    UiRect::Of(object).SetAnchor(Anchor::Stretch);
    enrol_(*object.Get<Kind>());
  }

  // Held by reference, so the manager must outlive the registry; new screens are also instantiated
  // under its object.
  Component& manager_;
  std::string folder_, suffix_;
  std::function<void(Kind&)> enrol_;
  Screens screens_;
};

}  // namespace edgewise
