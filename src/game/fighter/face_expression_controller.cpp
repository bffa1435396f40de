/*
 * Sorts the clips of the animator's controller by the expression that their names spell, once at
 * creation, and afterwards plays one of the matching clips, picked by chance.
 */
#include "game/fighter/face_expression_controller.h"

#include <cctype>

#include "engine/base/random.h"
#include "engine/scene/register.h"
#include "game/effects/utility_handler.h"

namespace edgewise {

EDGEWISE_COMPONENT(FaceExpressionController, DoFaceExpress)

void FaceExpressionController::OnCreate() {
  animator = Object().GetInChildren<Animator>();
  if (!animator->Controller()) throw std::logic_error("the face " + Object().Path() + " has no controller");
  allRuntimeClip = animator->Controller()->clips;
  for (const Asset<AnimationClip>& clip : allRuntimeClip) {
    std::string letters = clip->Name();
    // Takes an unsigned char because std::isalpha is undefined for most negative values.
    std::erase_if(letters, [](unsigned char c) { return !std::isalpha(c); });
    // ToEnum ignores case, and throws for a clip whose letters name no expression.
    clipMapping[UtilityHandler::ToEnum<FaceExpression>(letters)].push_back(clip);
  }
}

void FaceExpressionController::DoFaceExpress(FaceExpression expression) {
  animator->Play(CosmeticRandom().Pick(clipMapping[expression])->Name());
}

}  // namespace edgewise
