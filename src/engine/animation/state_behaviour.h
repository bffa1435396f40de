#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/read.h"

namespace edgewise {

class Animator;

/// Code that a controller attaches to its states. Every animator has copies of its own, and calls them in
/// the animation phase. A kind lists what content may set with EDGEWISE_FIELDS, and is registered in its
/// .cpp file with EDGEWISE_STATE_BEHAVIOUR.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  /// As the state starts to fade in, and as it starts to fade out.
  virtual void OnStateEnter(Animator&, const std::string& /*state*/) {}
  virtual void OnStateExit(Animator&, const std::string& /*state*/) {}

  EDGEWISE_FIELDS(StateBehaviour, ())
};

/// Makes copies of one behaviour as content set it up.
using BehaviourMaker = std::function<std::unique_ptr<StateBehaviour>()>;

/// Called while the program starts.
bool RegisterStateBehaviour(std::string kind, BehaviourMaker (*read)(const ContentNode&));
/// Throws ContentError.
BehaviourMaker ReadStateBehaviour(std::string_view kind, const ContentNode& fields);

#define EDGEWISE_STATE_BEHAVIOUR(Type)                                                                   \
  [[maybe_unused]] static const bool kIsRegistered##Type = ::edgewise::RegisterStateBehaviour(           \
      #Type, [](const ::edgewise::ContentNode& node) -> ::edgewise::BehaviourMaker {                     \
        return [original = ::edgewise::ReadAs<Type>(node)] { return std::make_unique<Type>(original); }; \
      });

}  // namespace edgewise
