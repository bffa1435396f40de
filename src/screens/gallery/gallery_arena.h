#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/duel/test_components.h"
#include "game/fighter/face_expression_controller.h"
#include "game/fighter/player.h"
#include "screens/hud/combo_text_fx.h"

/// The arena of the Gallery: fighters, a dummy and effects of the duel that no level shows.
namespace edgewise {

/// A page that shows the arena instead of the garden while it is open. Each of its buttons steps through one
/// thing that the duel leaves unused, and `note` says which one ran.
class GalleryArena final : public Component {
 public:
  /// A slash on the rival, one beside the hero, then a slash hit with its damage text.
  void Slash();
  /// Drops a key from the key pool between the fighters.
  void DropKey();
  /// The combo caption's first hit, the hits after it, and its way out.
  void Combo();
  /// A hit on the dummy, which falls after a few.
  void Strike();
  /// The next face expression, on the hero's face and in the dummy's pose.
  void Face();
  /// Stops the power bar and the arrow under it, or starts both again.
  void Bar();

  Ref<SceneObject> stage;
  /// Stands aside while the stage shows.
  Ref<Camera> gardenCamera;
  Ref<Player> hero, rival;
  /// Draws the hero's portrait, in which the face shows best.
  Ref<Camera> faceCamera;
  Ref<SwordCharacter> dummy;
  Ref<FaceExpressionController> dummyFace;
  Ref<ComboTextFx> caption;
  Ref<TestControl> bar;
  /// The caption of the button that calls Bar.
  Ref<Text> barLabel;
  Ref<Text> note;
  /// The pool of `stage` that the hero's slashes come from.
  std::string slashPool;

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Sets the fighters face to face, before the stage first shows.
  void Square();
  void Note(const std::string& text);

  bool isSquared_ = false;
  bool isBarRunning_ = true;
  int slashes_ = 0, comboStep_ = 0, strikes_ = 0, face_ = 0;
  Ref<SceneObject> lastKey_;

  EDGEWISE_FIELDS(GalleryArena, (Component), stage, gardenCamera, hero, rival, faceCamera, dummy, dummyFace,
                  caption, bar, barLabel, note, slashPool)
};

}  // namespace edgewise
