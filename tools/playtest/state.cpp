/*
 * Gathers a snapshot of the running game into one JSON object, with State calling the other
 * functions here. Views, dialogs and records come from singletons looked up through FindOnce;
 * while one is missing, its entry is an empty array or object, not an error. Only the found
 * references are kept between calls.
 */
#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "core/records/local_data.h"
#include "core/views/dialog_manager.h"
#include "core/views/view_manager.h"
#include "engine/base/time.h"
#include "engine/ui/hit_test.h"

namespace edgewise::playtest {
namespace {

/// Asking a singleton for itself before the game has made it would make an empty one. Found once, it is kept:
/// the bot asks every frame, and a search looks through the whole scene.
template <class Singleton>
Ref<Singleton> FindOnce() {
  // A local struct in a template is a separate type for each Singleton, so the type passed to
  // Local differs per manager.
  struct Found {
    Ref<Singleton> instance;
  };
  Ref<Singleton>& instance = Engine::Local<Found>().instance;
  // A failed search leaves this null, so the next call searches again until the singleton exists.
  if (!instance) instance = Scene::Find<Singleton>();
  return instance;
}

template <class Manager>
std::vector<std::string> OpenScreens() {
  std::vector<std::string> names;
  const Ref<Manager> manager = FindOnce<Manager>();
  if (!manager) return names;
  // Names keep the order of the children, which callers read as back to front.
  for (const SceneObject* child : manager->Object().Children()) {
    const Ref<BaseView> screen = child->IsActive() ? child->Get<BaseView>() : nullptr;
    if (screen && screen->UIElement().IsVisible()) names.push_back(screen->name);
  }
  return names;
}

Json Buttons() {
  Json buttons = Json::array();
  for (const ReachableButton& button : ReachableButtons()) {
    const glm::ivec2 pixel = button.windowPosition;
    buttons.push_back({{"path", button.path}, {"x", pixel.x}, {"y", pixel.y}});
  }
  return buttons;
}

}  // namespace

std::vector<std::string> OpenViews() {
  return OpenScreens<ViewManager>();
}

std::vector<std::string> OpenDialogs() {
  return OpenScreens<DialogManager>();
}

Json Records() {
  Json records = Json::object();
  const Ref<LocalData> data = FindOnce<LocalData>();
  if (!data) return records;
  for (const auto& [name, record] : data->Loaded()) records[name] = record->Write();
  return records;
}

Json State(Driver& driver) {
  // The time scale is rounded to three decimals: 0.3333 becomes 333.3, then 333, then 0.333.
  return {{"frame", driver.Frame()},
          {"scene", Scene::Current().Name()},
          {"timeScale", std::round(Time::Scale() * 1000.0) / 1000},
          {"views", OpenViews()},
          {"dialogs", OpenDialogs()},
          {"adOpen", driver.Ads().Panel().has_value()},
          {"buttons", Buttons()},
          {"texts", VisibleTexts()},
          {"objects", Scene::Current().ObjectCount()},
          {"records", Records()}};
}

}  // namespace edgewise::playtest
