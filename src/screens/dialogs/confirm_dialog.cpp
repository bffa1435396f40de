#include "screens/dialogs/confirm_dialog.h"

#include "core/views/dialog_manager.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(ConfirmDialog, OnYesClick, OnNoClick)

ConfirmDialog& ConfirmDialog::Show(const std::string& title, const std::string& content, Answer yes,
                                   Answer no) {
  // Every dialog is made when the manager starts, so the box is there to be found.
  DialogManager& dialogs = *DialogManager::Ins();
  ConfirmDialog& dialog = *dialogs.FindDialog<ConfirmDialog>("Confirm");
  const bool isQuestion = bool(no);
  dialog.yesAction = std::move(yes);
  dialog.noAction = isQuestion ? std::move(no) : [](ConfirmDialog& shown) { shown.Hide(); };
  dialog.SetTitle(title);
  dialog.SetContent(content);
  dialog.noButton->Object().SetActive(isQuestion);
  dialog.yesButton->Object().GetInChildren<Text>()->SetText(isQuestion ? "Yes" : "OK");
  dialogs.Show("Confirm");
  return dialog;
}

// Both call a copy of their answer, which may well ask the next question.
void ConfirmDialog::OnYesClick() {
  Hide();
  if (const Answer answer = yesAction) answer(*this);
}

void ConfirmDialog::OnNoClick() {
  if (const Answer answer = noAction) answer(*this);
}

}  // namespace edgewise
