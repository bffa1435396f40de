#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helpers/string_ext.h"
#include "engine/base/bounds.h"
#include "engine/base/date_time.h"
#include "engine/scene/scene.h"

namespace edgewise {

class Camera;
class Canvas;
class Control;
class UiRect;

enum class Direction_Define { LEFT, TOP, RIGHT, BOTTOM };
EDGEWISE_ENUM(Direction_Define, LEFT, TOP, RIGHT, BOTTOM)
enum class Face_Define { LEFT, TOP, RIGHT, DOWN };

/// The game's odds and ends.
namespace UtilityHandler {

extern const std::array<Color, 19> topColorDesign;

// Moving: utility_handler_space.cpp.

/// Along an arc, in game time. From LEFT or RIGHT it bulges upward by `midPointOffset`; from TOP or BOTTOM
/// sideways, away from the target. Kill the object's tweens to stop it; `moveComplete` ends with the object.
void MoveTweenSpline(SceneObject& object, Vec3 targetPos, float midPointOffset, Direction_Define fromDirect,
                     float time, Ease easeType, Action moveComplete = {});
/// To where the target is now.
void MoveTweanSpline(SceneObject& object, const SceneObject& targetTransform, float midPointOffset,
                     Direction_Define fromDirect, float time, Ease easeType, Action moveComplete = {});
Routine MoveOverSpeed(Ref<SceneObject> obj, Vec3 end, float speed, Action cb = {});
Routine MoveOverSeconds(Ref<SceneObject> obj, Vec3 end, float seconds, Action cb = {});
Routine WaitForFrames(int frameCount, Action cb = {});
/// Where a thrown thing is after `t` seconds. The angle is in radians.
Vec2 calculatorVecPure(Vec2 posStart, float angle, float force, float t, float weightBullet);

// Objects, cameras and canvases: utility_handler_space.cpp.

inline float Distance(Vec3 p1, Vec3 p2) {
  return glm::distance(p1, p2);
}
void SetLayerRecursively(SceneObject& go, Layer layerNumber);
template <class T>
std::vector<Ref<T>> FindObjectsOfTypeAll() {
  return Scene::FindAll<T>(Inactive::Include);
}
Bounds GetObjectBound(SceneObject& go);
/// The object's position, moved just past an edge of the main camera's view.
Vec3 GetOutSideCameraViewPosition(Direction_Define dir, SceneObject& go);
bool IsOutSideCameraBound(SceneObject& go, Direction_Define dir);

/// In canvas units, from the canvas's centre.
Vec2 ConvertWorldPositionToScreenPosition(Vec3 worldPos, const Canvas& screenCanvas, const Camera& camera);
Vec2 ConvertWorldPositionToScreenPosition(Vec3 worldPos, const Canvas& screenCanvas);
/// The anchored position that would put `to` where `from` is.
Vec2 switchToRectTransform(const UiRect& from, const UiRect& to);
Vec3 GetWorldPosOfRectTrans(const UiRect& rt);
inline float ChangeUnitToPixel(float unit, float PPU) {
  return PPU * unit;
}
inline Vec2 ConvertUnitToPixel(Vec2 vUnit, float PPU) {
  return {vUnit.x * PPU, std::abs(vUnit.y * PPU)};
}
/// A locked button loses its "Glimmer" child and, with `grayScale`, its pictures' colours.
void FormatButtonState(Control& btn, bool interectable, bool grayScale);

// Numbers, text and time: utility_handler.cpp.

/// From a generator of its own; any value, negative ones too.
int GetARandomNumber();
/// min + r % max + 1, where the remainder has the sign of the draw r. Throws when `max` is 0.
int GetARandomNumber(int min, int max);
std::int64_t GetARandomNumber(std::int64_t min, std::int64_t max);
double GetAClampDouble();
/// Swaps each place from the last down with one drawn by GetARandomNumber(0, place), so never with the first;
/// a draw outside the list, which only a negative draw of the generator can give, leaves that place alone.
template <class T>
void ShuffleList(std::vector<T>& list) {
  for (int index = static_cast<int>(list.size()) - 1; index >= 1; --index) {
    const int other = GetARandomNumber(0, index);
    if (other >= 0 && other <= index) std::swap(list[other], list[index]);
  }
}
/// Halves go to the even neighbour.
float Round(float value, int digits);

/// Throws std::invalid_argument for a name that is not a member.
template <NamedEnum T>
T ToEnum(const std::string& value, bool ignoreCase = true) {
  std::optional<T> found;
  ForEachEnumerator<T>([&](std::string_view name, T member) {
    const bool isAlike = ignoreCase && StringExt::ToLower(std::string(name)) == StringExt::ToLower(value);
    if (!found && (isAlike || name == value)) found = member;
  });
  if (!found) throw std::invalid_argument("'" + value + "' is not a " + TypeName(typeid(T)));
  return *found;
}
template <NamedEnum T>
std::string GetEnumName(T value) {
  return std::string(EnumName(value));
}

/// "1,234,567".
std::string FormatMoneyText(std::int64_t money);
/// Turns a written \n or \t into the character.
std::string FormatStringDelimiter(std::string text);
std::string Base64Encode(const std::string& text);
/// Throws std::invalid_argument for text that is not Base64.
std::string Base64Decode(const std::string& text);

// Only ASCII letters change their case. The tables are built on first use.
void InitLookupChartable();
char ToLowerFast(char c);
char ToUpperFast(char c);
std::string ToLowerFast(std::string text);
std::string ToUpperFast(std::string text);
char ToLowerFastIf(char c);
char ToUpperFastIf(char c);

std::uint64_t GenerateUserId();
/// US Central time, or universal time where the system does not know that zone.
DateTime GetCurrentUsTime();

}  // namespace UtilityHandler
}  // namespace edgewise
