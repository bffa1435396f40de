/*
 * Prepares the dialogs at start and shows them by name on request. The registry finds or
 * instantiates a dialog and calls back into RegisterDialog, which hides it at once and files it;
 * showing it then moves it behind its siblings in order and sends an interface event.
 */
#include "core/views/dialog_manager.h"

#include "core/audio/ui_events.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(DialogManager, Show)

void DialogManager::OnStart() {
  Ins();
  // Children go first: the template pass skips names already filed, so a dialog placed in the
  // scene wins over its template.
  dialogs.LoadFromChildren();
  dialogs.LoadFromResources();
}

void DialogManager::RegisterDialog(Dialog& dialog) {
  dialog.Hide(true);
  dialogs.Put(dialog);
}

Ref<Dialog> DialogManager::ShowWithParams(const std::string& name, const ViewParams& params) {
  const Ref<Dialog> dialog = dialogs.FindOrLoad(name);
  if (!dialog) return {};
  dialog->Show(params);
  dialog->Object().SetAsLastSibling();
  UiEvents::Send(UiEvents::kDialogShown);
  return dialog;
}

Ref<Dialog> DialogManager::FindInChildren(std::string_view name) const {
  for (const Ref<Dialog>& dialog : Object().GetAllInChildren<Dialog>()) {
    if (dialog->name == name) return dialog;
  }
  return {};
}

bool DialogManager::StatusAllDialog(std::string_view nameDialogExtant, bool& statusExtant) const {
  // Both flags must start false, because the loop only adds to them. With dialogs A and B open,
  // asking about A returns true and sets `statusExtant` to true.
  bool isOtherOpen = statusExtant = false;
  for (const auto& [name, dialog] : dialogs.All()) {
    (name == nameDialogExtant ? statusExtant : isOtherOpen) |= dialog && dialog->Object().IsActiveSelf();
  }
  return isOtherOpen;
}

}  // namespace edgewise
