/*
 * Gives the level and the stage a label each. The shared base class handles subscribing, and each
 * derived widget only rewrites its text from the profile when notified.
 */
#pragma once

#include "core/records/basic_user_data.h"
#include "engine/ui/text.h"

namespace edgewise {

/// Follows the basic profile's level and stage while it is enabled.
class ProfileWidget : public Component, public IObserver {
  void OnEnable() override;
  void OnDisable() override;

  EDGEWISE_FIELDS(ProfileWidget, (Component))
};

class UIUserLevel final : public ProfileWidget {
 public:
  void OnNotify(IObservable&, const Scopes&) override {
    levelText->SetText(std::to_string(BasicUserData::Ins()->level));
  }

  Ref<Text> levelText;

  EDGEWISE_FIELDS(UIUserLevel, (ProfileWidget), levelText)
};

class UIUserStage final : public ProfileWidget {
 public:
  // Runs on the level scope as well, because the base class subscribes to no other.
  void OnNotify(IObservable&, const Scopes&) override {
    stageText->SetText(std::to_string(BasicUserData::Ins()->stage));
  }

  Ref<Text> stageText;

  EDGEWISE_FIELDS(UIUserStage, (ProfileWidget), stageText)
};

}  // namespace edgewise
