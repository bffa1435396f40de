#pragma once

#include "core/singletons/singleton_mono.h"
#include "core/views/screen_registry.h"

namespace edgewise {

/// Shows pop-ups, the newest in front. When it starts it makes every template of "UI/Dialogs/", hidden.
class DialogManager final : public SingletonMono<DialogManager> {
 public:
  static constexpr const char* dialogDir = "UI/Dialogs/";

  Ref<Dialog> Show(const std::string& name) { return ShowWithParams(name, {}); }
  /// Empty, and a fault, for an unknown name.
  Ref<Dialog> ShowWithParams(const std::string& name, const ViewParams& params);

  /// Loads nothing. Empty when there is no such dialog, or it is not a T.
  template <class T = Dialog>
  Ref<T> FindDialog(std::string_view name) const {
    return dialogs.Expect(name, "FindView").As<T>();
  }
  /// Among the dialogs that are showing.
  Ref<Dialog> FindInChildren(std::string_view name) const;
  /// True when a dialog other than the named one is open; `statusExtant` tells whether that one is.
  bool StatusAllDialog(std::string_view nameDialogExtant, bool& statusExtant) const;

 private:
  void OnStart() override;
  void RegisterDialog(Dialog& dialog);

  ScreenRegistry<Dialog> dialogs{*this, dialogDir, "Dialog",
                                 [this](Dialog& dialog) { RegisterDialog(dialog); }};

  EDGEWISE_FIELDS(DialogManager, (SingletonMono<DialogManager>))
};

}  // namespace edgewise
