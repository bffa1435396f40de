/*
 * Runs the game frame by frame: Step takes the window's events, simulates the phases in order and
 * carries out a requested quit at its end. App events are handled as they arrive, while the others
 * are queued for the phases to read. Engine locals are noted in the order they were made, which
 * the destructor follows backwards.
 */
#include "engine/base/engine.h"

#include "engine/base/fault.h"
#include "engine/base/time.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace edgewise {

Engine::Engine(platform::Platform& platform, EngineOptions options)
    : platform_(platform), options_(std::move(options)) {
  if (current_) throw std::logic_error("an engine is already running");
  current_ = this;
  log::SetEnabled(true);
  Time::Skip();
}

Engine::~Engine() {
  Quit();
  Guarded(onShutdown);
  while (!madeLocals_.empty()) {
    // The entry is removed before its destructor runs, so a local that is first made during the
    // teardown joins the end of the list and is destroyed next. `current_` stays set until the
    // loop is done, because destructors may still ask for the engine or for older locals.
    const MadeLocal local = madeLocals_.back();
    madeLocals_.pop_back();
    local.destroy(locals_[local.index]);
    locals_[local.index] = nullptr;
  }
  current_ = nullptr;
}

Engine& Engine::ThrowNoEngine() {
  throw std::logic_error("no engine is running");
}

// Counts for the whole process, not for one engine: each type keeps its index in a static, and so
// has the same slot in every run.
std::size_t Engine::NextLocalIndex() {
  static std::size_t count = 0;
  if (count == kMaxLocals) throw std::length_error("too many kinds of engine local");
  return count++;
}

void Engine::AddLocal(std::size_t index, void* local, void (*destroy)(void*)) {
  locals_[index] = local;
  madeLocals_.push_back({index, destroy});
}

void Engine::Step() {
  if (hasQuit_) return;
  TakeEvents();
  if (isPaused_) {
    Time::Skip();
  } else if (!isQuitRequested_) {
    Simulate();
    // Cleared only after a simulated frame, so input that arrives during a pause waits for the
    // first frame after it.
    events_.clear();
  }
  if (isQuitRequested_) Quit();
}

void Engine::Draw() {
  platform_.window->BeginDrawing();
  Guarded(onDraw);
}

void Engine::TakeEvents() {
  while (auto event = platform_.window->PollEvent()) {
    if (const auto* appEvent = std::get_if<platform::AppEvent>(&*event)) {
      Guarded([&] { Handle(*appEvent); });
    } else {
      events_.push_back(std::move(*event));
    }
  }
}

void Engine::Handle(platform::AppEvent event) {
  using enum platform::AppEvent;
  if (event == Quit) return RequestQuit();
  if (event == FocusLost || event == FocusGained) return onFocus(event == FocusGained);
  // Skips an event that repeats the present state, so that onPause is sent only on a change.
  if (isPaused_ == (event == Paused)) return;
  isPaused_ = !isPaused_;
  onPause(isPaused_);
}

void Engine::Simulate() {
  Time::BeginFrame();
  Guarded([this] { platform_.Poll(); });
  Run(Phase::SceneLoad);
  Run(Phase::Input);
  // May run no step, one or several in a frame, depending on the time that is due.
  while (Time::NextPhysicsStep()) {
    Run(Phase::PhysicsStep);
    Run(Phase::PhysicsSolve);
  }
  // Follows the order of the enum, so a phase added between Update and Count is run here without
  // further change.
  for (int phase = static_cast<int>(Phase::Update); phase < static_cast<int>(Phase::Count); ++phase) {
    Run(static_cast<Phase>(phase));
  }
}

void Engine::Run(Phase phase) {
  Guarded(On(phase));
}

void Engine::Quit() {
  if (hasQuit_) return;
  // Set before the signal, so that a second call, even from a handler, does not send onQuit again.
  hasQuit_ = true;
  Guarded(onQuit);
}

// Every fault is counted, but only direct repeats go unlogged: the messages A, A, B, A count as
// four and log three.
void Engine::AddFault(std::string_view message) {
  ++faultCount_;
  // A fault in an update comes again every frame; once is enough to read.
  if (message != lastFault_)
    log::Always(log::Level::Error, fmt::format("fault in frame {}: {}", Time::Frame(), message));
  lastFault_ = message;
}

void Engine::Fail(std::string_view message) {
  ++faultCount_;
  lastFault_ = message;
  if (!failure_) failure_ = message;
  RequestQuit();
}

}  // namespace edgewise
