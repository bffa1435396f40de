/*
 * Edits one line of text from the frame's window events. A click starts the editing; OnUpdate then
 * passes typed text to Type and keys to PressKey, which store their result through SetText, and
 * that redraws the label and raises onValueChanged. EndEdit raises onEndEdit, whereas OnDisable
 * stops the editing without it.
 */
#include "engine/ui/text_input.h"

#include "engine/input/input.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

constexpr std::string_view kCaret = "|";

// In UTF-8 the bytes that continue a character have 10 as their top bits, so a two-byte letter
// such as é counts once.
bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

}  // namespace

void TextInput::SetText(std::string newText) {
  if (newText == text) return;
  text = std::move(newText);
  Redraw();
  onValueChanged(text);
}

void TextInput::OnRelease(bool isClick) {
  if (!isClick) return;
  AnnounceClick();
  isEditing_ = true;
  Redraw();
}

void TextInput::OnDisable() {
  Control::OnDisable();
  isEditing_ = false;
}

void TextInput::OnUpdate() {
  if (!isEditing_) return;
  for (const platform::WindowEvent& event : Engine::Current().Events()) {
    // An earlier event of the same frame may have ended the editing; what follows it is not for
    // this field.
    if (!isEditing_) return;
    if (const auto* typed = std::get_if<platform::TextEvent>(&event)) Type(typed->text);
    if (const auto* key = std::get_if<platform::KeyEvent>(&event); key && key->isDown) PressKey(key->name);
  }
  const Pointer& pointer = Input::Primary();
  const bool isInside = HitArea()->Contains(Object().ToLocal(Vec3(pointer.position, 0)));
  if (!interactable || (pointer.wasPressed && !isInside)) EndEdit();
}

void TextInput::Type(std::string_view typed) {
  std::string longer = text;
  auto length = std::ranges::count_if(text, StartsCharacter);
  for (const char byte : typed) {
    if (digitsOnly ? byte < '0' || byte > '9' : static_cast<unsigned char>(byte) < ' ') continue;
    // Stopping at the byte that begins a character leaves no half of one behind.
    if (StartsCharacter(byte) && ++length > characterLimit) break;
    longer += byte;
  }
  SetText(std::move(longer));
}

void TextInput::PressKey(std::string_view key) {
  if (key == "Return" || key == "Escape") return EndEdit();
  if (key != "Backspace" || text.empty()) return;
  // Steps back over continuing bytes, so that one Backspace removes a whole character.
  std::size_t last = text.size() - 1;
  while (last > 0 && !StartsCharacter(text[last])) --last;
  SetText(text.substr(0, last));
}

void TextInput::EndEdit() {
  // The exchange lets onEndEdit be raised just once for each edit, even if Return and a tap
  // elsewhere fall in one frame.
  if (!std::exchange(isEditing_, false)) return;
  Redraw();
  onEndEdit(text);
}

void TextInput::Redraw() {
  if (label) label->SetText(isEditing_ ? text + std::string(kCaret) : text);
  if (placeholder) placeholder->SetActive(text.empty() && !isEditing_);
}

EDGEWISE_COMPONENT(TextInput, SetText, SetInteractable)

}  // namespace edgewise
