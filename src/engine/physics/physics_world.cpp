/*
 * Runs physics from two engine phases and reports touches. `BeginFrame` first takes over what code
 * did to the objects and then shows the bodies between steps; `Step` solves, shows, delivers
 * contacts and looks at triggers. Contacts and triggers both gather in a `Touches`, which compares
 * this look with the last one to tell enter, stay and exit apart. Colliders and bodies are held as
 * plain pointers, so each must be removed before it goes away.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/fault.h"
#include "engine/physics/rigidbody.h"

namespace edgewise {
namespace {

bool Meet(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// A body's first solid collider gives it its surface and its layers.
void AddPart(SolverBody& body, const Placement& place, Collider& collider) {
  // Until a solid part arrives, triggers fill in these values too, and the first solid one
  // overwrites them.
  if (std::ranges::none_of(body.parts, &SolverBody::Part::isSolid)) {
    body.friction = collider.friction;
    body.bounciness = collider.bounciness;
    body.layer = collider.Object().layer;
    body.touches = collider.touches;
  }
  ConvexShape shape = collider.Shape();
  // For a body, `place` is where its object stands now, not where the solver has it, because
  // `Shape` follows the object.
  shape.place = shape.place.Within(place);
  body.parts.push_back({shape, !collider.isTrigger, &collider});
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  Engine::Current().On(Phase::PhysicsSolve).Add(this, &PhysicsWorld::Step);
  Engine::Current().On(Phase::Input).Add(this, &PhysicsWorld::BeginFrame);
}

void PhysicsWorld::Add(Collider& collider) {
  colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  std::erase(colliders_, &collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
  body.depth_ = 0;
  for (Ref<SceneObject> above = body.Object().Parent(); above; above = above->Parent()) ++body.depth_;
  // Keeps the list sorted by depth, with equals in order of arrival. `BeforeStep` reads values
  // that the carrier has just worked out, and showing a parent moves its children, so those above
  // must come first.
  bodies_.insert(std::ranges::upper_bound(bodies_, body.depth_, {}, &Rigidbody::depth_), &body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  std::erase(bodies_, &body);
}

void PhysicsWorld::BeginFrame() {
  // Must come before `ShowBodies`, which writes the objects' places and would wipe out the moves
  // made by code.
  TakeMovesOfObjects();
  ShowBodies();
  // With a whole step or more outstanding, the look is left to `Step`, which ends with one.
  if (Time::PhysicsLag() < 1) UpdateTriggers();
}

void PhysicsWorld::Step() {
  Solve();
  ShowBodies();
  Deliver(contacts_, [](ContactSignals& signals, Stage stage, const Contact& contact) {
    (stage == Stage::Enter  ? signals.onContactEnter
     : stage == Stage::Stay ? signals.onContactStay
                            : signals.onContactExit)(contact);
  });
  UpdateTriggers();
}

void PhysicsWorld::TakeMovesOfObjects() {
  for (Rigidbody* body : bodies_) {
    if (body->isFree_) body->TakeMovesOfObject();
  }
}

void PhysicsWorld::ShowBodies() {
  const float fraction = Clamp01(Time::PhysicsLag());
  for (Rigidbody* body : bodies_) {
    if (body->isFree_ && !body->isKinematic) body->Show(fraction);
  }
}

void PhysicsWorld::ListRunningColliders() {
  running_.clear();
  for (Collider* collider : colliders_) {
    if (!collider->IsRunning()) continue;
    collider->body_ = bodies_.empty() ? nullptr : collider->Body();
    running_.push_back(collider);
  }
}

void PhysicsWorld::Solve() {
  for (Rigidbody* body : bodies_) body->BeforeStep();
  // Without a free body nothing can collide, so no solver is made. `contacts_` then gets no new
  // entries, and the next `Deliver` reports an exit for those still intact.
  if (std::ranges::none_of(bodies_, &Rigidbody::isFree_)) return;
  if (!solver_) solver_ = std::make_unique<Solver>();
  GatherSolverBodies();
  for (const SolverContact& contact : solver_->Step(solverBodies_, Time::kPhysicsStep))
    contacts_.Add(*contact.a, *contact.b, {.point = contact.point, .normal = contact.normal});
  for (Rigidbody* body : bodies_) body->AfterStep();
}

void PhysicsWorld::GatherSolverBodies() {
  ListRunningColliders();
  solverBodies_.clear();
  for (Rigidbody* body : bodies_) solverBodies_.push_back(&body->state_);
  // Grown before any pointer into it is taken, since a later resize would leave `solverBodies_`
  // dangling. It does not shrink, so the parts' storage is reused.
  if (scenery_.size() < running_.size()) scenery_.resize(running_.size());
  auto scenery = scenery_.begin();
  for (Collider* collider : running_) {
    if (Rigidbody* body = collider->body_.Get()) {
      AddPart(body->state_, body->shown_, *collider);
    } else if (!collider->isTrigger) {
      // Collider and body ids come from the same counter, so scenery and bodies cannot clash in
      // the solver's map.
      scenery->id = collider->id_;
      scenery->place = collider->Shape().place;
      scenery->parts.clear();
      AddPart(*scenery, scenery->place, *collider);
      solverBodies_.push_back(&*scenery++);
    }
  }
}

void PhysicsWorld::UpdateTriggers() {
  for (Collider* collider : colliders_) See(*collider);
  // While time stands still the looks are still refreshed but not tested, so moves made in a pause
  // do not count as travel afterwards.
  if (Time::Delta() == 0) return;
  ListRunningColliders();
  for (Collider* a : running_) {
    if (!a->body_) continue;
    for (Collider* b : running_) {
      // When both have bodies, the pair is tested only from the side with the lower id: 3 and 7
      // meet while `a` is 3 and are skipped while `a` is 7.
      const bool isPairDone = b->body_ && b->id_ < a->id_;
      if ((a->isTrigger || b->isTrigger) && a->body_ != b->body_ && !isPairDone) TestTrigger(*a, *b);
    }
  }
  Deliver(triggers_, [](ContactSignals& signals, Stage stage, const Contact& contact) {
    (stage == Stage::Enter  ? signals.onTriggerEnter
     : stage == Stage::Stay ? signals.onTriggerStay
                            : signals.onTriggerExit)(contact.other);
  });
}

// A collider that is switched off is watched too: a blade is switched on by the very move that should cut.
void PhysicsWorld::See(Collider& collider) {
  if (!collider.Object().IsActive()) return collider.seen_.reset();
  Collider::Seen seen{.shape = collider.Shape(), .isRunning = collider.IsRunning()};
  if (collider.seen_ && collider.isSwept)
    seen.travel = seen.shape.place.position - collider.seen_->shape.place.position;
  seen.wasRunning = collider.seen_ && collider.seen_->isRunning;
  const Bounds bounds = BoundsOf(seen.shape);
  // Covers the start and the end of the move. Bounds from 4 to 5 on x after a travel of 3 become 1
  // to 5.
  seen.swept = {glm::min(bounds.min, bounds.min - seen.travel),
                glm::max(bounds.max, bounds.max - seen.travel)};
  collider.seen_ = seen;
}

void PhysicsWorld::TestTrigger(Collider& a, Collider& b) {
  const Collider::Seen &seenA = *a.seen_, &seenB = *b.seen_;
  if (!Meet(seenA.swept, seenB.swept)) return;
  if (!a.touches.Contains(b.Object().layer) || !b.touches.Contains(a.Object().layer)) return;
  // Where they stand now decides whether the touch lasts; the sweep below finds a touch that began
  // and ended within the move. Pairs that already touched need no sweep.
  const bool overlaps = Overlap(seenA.shape, seenB.shape);
  const std::optional<float> time =
      triggers_.Had(a, b) ? std::nullopt : FirstTouch(seenA.shape, seenA.travel - seenB.travel, seenB.shape);
  // The last look found them apart where this move began; only a turn since then can say otherwise.
  const bool hasCrossed = time && (*time > 0 || !seenA.wasRunning || !seenB.wasRunning);
  // An overlap without a sweep result gets time 1, the end of the move. A pair that crossed and
  // parted is marked over, so it reports enter and exit in one delivery.
  if (overlaps || hasCrossed) triggers_.Add(a, b, {.time = time.value_or(1), .isOver = !overlaps});
}

void PhysicsWorld::Deliver(Touches& touches, void (*tell)(ContactSignals&, Stage, const Contact&)) {
  touches.Compare();
  for (const Touch& touch : touches.news) {
    // Handlers of earlier touches may have switched off either side, so this is checked just
    // before each telling.
    if (!touch.IsIntact()) continue;
    const auto tellSide = [&](Ref<Collider> own, Ref<Collider> other, Vec3 normal) {
      if (own && other) tell(*own, touch.stage, {*other, touch.point, normal});
      // Looks at both again, because the handler of the collider itself may have destroyed one of
      // them.
      if (own && other && own->body_) tell(*own->body_, touch.stage, {*other, touch.point, normal});
    };
    Guarded([&] { tellSide(touch.a, touch.b, touch.normal); });
    Guarded([&] { tellSide(touch.b, touch.a, -touch.normal); });
  }
}

bool PhysicsWorld::Touch::IsIntact() const {
  // Enabling gives a new id, so a collider that was switched off and on again no longer matches
  // the touch.
  return a && b && a->IsRunning() && b->IsRunning() && ids == std::pair(a->id_, b->id_);
}

void PhysicsWorld::Touches::Add(Collider& a, Collider& b, Touch touch) {
  const bool isInOrder = a.id_ < b.id_;
  touch.ids = std::minmax(a.id_, b.id_);
  touch.a = isInOrder ? a : b;
  touch.b = isInOrder ? b : a;
  // The normal points from `b` to `a`, so swapping the sides must flip it.
  if (!isInOrder) touch.normal = -touch.normal;
  const auto place = std::ranges::lower_bound(now, touch.ids, {}, &Touch::ids);
  // Stays sorted by ids for the binary searches. Of several touches between the same pair, the
  // first is kept.
  if (place == now.end() || place->ids != touch.ids) now.insert(place, touch);
}

bool PhysicsWorld::Touches::Had(const Collider& a, const Collider& b) const {
  return std::ranges::binary_search(before, std::pair<int, int>(std::minmax(a.id_, b.id_)), {}, &Touch::ids);
}

void PhysicsWorld::Touches::Compare() {
  news.clear();
  const auto report = [this](Touch touch, Stage stage) {
    touch.stage = stage;
    news.push_back(touch);
  };
  for (const Touch& touch : now) {
    report(touch, Had(*touch.a, *touch.b) ? Stage::Stay : Stage::Enter);
    if (touch.isOver) report(touch, Stage::Exit);
  }
  for (const Touch& touch : before) {
    if (!std::ranges::binary_search(now, touch.ids, {}, &Touch::ids)) report(touch, Stage::Exit);
  }
  // Enters come first, then stays, then exits; within a stage the earlier touch leads and ids
  // settle ties, whatever the order of gathering.
  std::ranges::sort(news, {},
                    [](const Touch& touch) { return std::tuple(touch.stage, touch.time, touch.ids); });
  // A finished crossing must not reach `before`, or the next look would take the pair for touching
  // and report a second exit.
  std::erase_if(now, [](const Touch& touch) { return touch.isOver; });
  before.swap(now);
  now.clear();
}

std::optional<RayHit> PhysicsWorld::Cast(const Ray& ray, float maxDistance, LayerMask layers) const {
  std::optional<RayHit> nearest;
  for (Collider* collider : colliders_) {
    if (!collider->IsRunning() || !layers.Contains(collider->Object().layer)) continue;
    const std::optional<ShapeHit> hit = Enter(ray, collider->Shape());
    if (!hit || hit->distance > maxDistance) continue;
    // Each hit shortens the reach for the rest, so the last one accepted is the nearest.
    maxDistance = hit->distance;
    nearest = RayHit{collider, ray.At(hit->distance), hit->normal, hit->distance};
  }
  return nearest;
}

std::optional<RayHit> RayCast(const Ray& ray, float maxDistance, LayerMask layers) {
  // The sweep in `Enter` measures distance in lengths of the direction, so it has to be a unit
  // vector.
  return PhysicsWorld::Current().Cast({ray.origin, Normalized(ray.direction)}, maxDistance, layers);
}

}  // namespace edgewise
