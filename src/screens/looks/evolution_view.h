#pragma once

#include "screens/looks/look_offer_view.h"

namespace edgewise {

/// The view "Evolution": offers the hero's next model before a duel's first blow, and returns to that duel.
class EvolutionView final : public LookOfferView {
 public:
  void Show(const ViewParams& params) override;

  void OnEvolutionDone();
  void OnContinue();
  void NoThanks();

  Ref<SceneObject> btnEvolObj, btnNoObj;

 private:
  void OnCreate() override;
  void OnWillShow(const ViewParams& params) override;
  void ShowButtons(bool isShown) override;
  Routine Evolve();
  void ReturnToDuel(bool hasEvolved);

  EDGEWISE_FIELDS(EvolutionView, (LookOfferView), btnEvolObj, btnNoObj)
};

}  // namespace edgewise
