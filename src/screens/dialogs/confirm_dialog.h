#pragma once

#include "core/views/base_view.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace edgewise {

/// The dialog "Confirm": a question with "Yes" and "No", or a message with "OK".
class ConfirmDialog final : public Dialog {
 public:
  using Answer = std::function<void(ConfirmDialog&)>;

  using Dialog::Show;
  /// Without `no` it is a message. "Yes" hides the dialog by itself; `no` has to.
  static ConfirmDialog& Show(const std::string& title, const std::string& content, Answer yes,
                             Answer no = {});

  void SetTitle(const std::string& title) { titleText->SetText(title); }
  void SetContent(const std::string& content) { contentText->SetText(content); }
  void OnYesClick();
  void OnNoClick();

  Ref<Text> titleText, contentText;
  Ref<Button> yesButton, noButton;

 private:
  Answer yesAction, noAction;

  EDGEWISE_FIELDS(ConfirmDialog, (Dialog), titleText, contentText, yesButton, noButton)
};

}  // namespace edgewise
