#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace edgewise {

/// One line to type into. A tap starts the editing; Return, Escape or a tap elsewhere ends it.
class TextInput : public Control {
 public:
  TextInput() { pressedScale = 1; }

  Ref<Text> label;
  /// Active while there is nothing else to show.
  Ref<SceneObject> placeholder;
  /// The most characters that can be typed.
  int characterLimit = 32;
  bool digitsOnly = false;
  Event<std::string> onValueChanged, onEndEdit;

  const std::string& GetText() const { return text; }
  void SetText(std::string newText);
  bool IsEditing() const { return isEditing_; }

 private:
  void OnEnable() override { Redraw(); }
  void OnDisable() override;
  void OnUpdate() override;
  void OnRelease(bool isClick) override;

  void Type(std::string_view typed);
  void PressKey(std::string_view key);
  void EndEdit();
  void Redraw();

  std::string text;
  bool isEditing_ = false;

  EDGEWISE_FIELDS(TextInput, (Control), label, placeholder, characterLimit, digitsOnly, onValueChanged,
                  onEndEdit, text)
};

}  // namespace edgewise
