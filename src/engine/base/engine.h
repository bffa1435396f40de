#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "platform/window.h"

namespace edgewise {

namespace platform {
struct Platform;
}

/// The steps of one frame, in order. The two physics phases run once for each physics step that is due.
enum class Phase {
  SceneLoad,
  Input,
  PhysicsStep,
  PhysicsSolve,
  Update,
  Routines,
  Tweens,
  Animation,
  LateUpdate,
  Cameras,
  Effects,
  Layout,
  Audio,
  EndOfFrame,
  Destroy,
  Count
};

struct EngineOptions {
  std::uint64_t seed = 1;
  /// Searched in order for each content file.
  std::vector<std::string> contentFolders;
  /// Each is "Asset.field=JSON".
  std::vector<std::string> settingOverrides;
};

/// One run of the game. Everything that would otherwise be global lives in it (see Local), so a
/// process can run one engine after another. Only one exists at a time, on the main thread.
class Engine : public Tracked {
 public:
  Engine(platform::Platform& platform, EngineOptions options);
  /// Quits if that has not happened, then destroys every object.
  ~Engine() override;

  static Engine& Current() { return current_ ? *current_ : ThrowNoEngine(); }

  /// This run's one T: made on first use, destroyed with the engine in the reverse order.
  /// Systems are locals that add themselves to a phase when they are made.
  template <class T>
  static T& Local() {
    static const std::size_t index = NextLocalIndex();
    Engine& engine = Current();
    if (!engine.locals_[index])
      engine.AddLocal(index, new T, [](void* local) { delete static_cast<T*>(local); });
    return *static_cast<T*>(engine.locals_[index]);
  }

  platform::Platform& Platform() const { return platform_; }
  const EngineOptions& Options() const { return options_; }

  /// Takes the window's events and, unless the app is paused or has quit, simulates one frame.
  void Step();
  /// Draws the last frame into the window. Drawing never changes the simulation.
  void Draw();
  /// Ends the run in good order once the current frame is over.
  void RequestQuit() { isQuitRequested_ = true; }
  bool HasQuit() const { return hasQuit_; }
  bool IsPaused() const { return isPaused_; }

  /// The pointer, key and text events that arrived for this frame.
  std::span<const platform::WindowEvent> Events() const { return events_; }

  void AddFault(std::string_view message);
  int FaultCount() const { return faultCount_; }
  const std::string& LastFault() const { return lastFault_; }
  /// Ends the run because of an error that it cannot go on from. The first one is kept.
  void Fail(std::string_view message);
  const std::optional<std::string>& Failure() const { return failure_; }

  Signal<>& On(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }
  Signal<> onDraw;
  Signal<bool> onPause;
  Signal<bool> onFocus;
  Signal<> onQuit;
  /// After the quit, while every local still exists.
  Signal<> onShutdown;

  /// What the main loop paces itself to.
  int targetFrameRate = 60;

 private:
  static constexpr std::size_t kMaxLocals = 512;
  struct MadeLocal {
    std::size_t index;
    void (*destroy)(void*);
  };

  [[noreturn]] static Engine& ThrowNoEngine();
  static std::size_t NextLocalIndex();
  void AddLocal(std::size_t index, void* local, void (*destroy)(void*));
  void TakeEvents();
  void Handle(platform::AppEvent event);
  void Simulate();
  void Run(Phase phase);
  void Quit();

  static inline Engine* current_ = nullptr;

  platform::Platform& platform_;
  EngineOptions options_;
  std::array<void*, kMaxLocals> locals_{};
  std::vector<MadeLocal> madeLocals_;
  std::array<Signal<>, static_cast<std::size_t>(Phase::Count)> phases_;
  std::vector<platform::WindowEvent> events_;
  std::optional<std::string> failure_;
  std::string lastFault_;
  int faultCount_ = 0;
  bool isPaused_ = false, isQuitRequested_ = false, hasQuit_ = false;
};

}  // namespace edgewise
