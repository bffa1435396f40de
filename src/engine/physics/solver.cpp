/*
 * Wraps Bullet for two separate uses. `Solver` keeps a Bullet body, a `Twin`, for each id from
 * step to step; every step it replaces the twins whose build no longer fits, feeds in the current
 * state, simulates once and copies the results and contacts back. `Overlap`, `FirstTouch` and
 * `Enter` need no world: they measure the gap between two shapes and slide one along a line until
 * the gap closes.
 */
#include "engine/physics/solver.h"

#include <map>
#include <utility>
#include <variant>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

namespace edgewise {
namespace {

/// Solids this close are in contact; a resting body hovers a little.
constexpr float kContactSkin = 0.01f;
/// Volumes this close overlap.
constexpr float kTouchDistance = 1e-3f;
// Gives flat or empty shapes some thickness; a half size of 0 becomes 0.001.
constexpr float kLeastHalfSize = 1e-3f;
/// Rotations whose dot product is this near 1 are the same.
constexpr float kTurnSlack = 1e-5f;
// Bounds the work on grazing approaches; running out of rounds counts as no hit.
constexpr int kMaxAdvances = 32;

btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

btTransform ToBullet(const Placement& place) {
  const Quat q = place.rotation;
  // Bullet takes w last, while the `Quat` constructor takes it first.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(place.position));
}

Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

Placement FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

/// Bullet's form of a shape, without its place. It needs no heap.
class BulletShape {
 public:
  explicit BulletShape(const ConvexShape& shape) {
    const Vec3 half = glm::max(shape.halfSize, kLeastHalfSize);
    if (shape.kind == ConvexShape::Kind::Box) {
      convex_ = &storage_.emplace<btBoxShape>(ToBullet(half));
    } else if (shape.kind == ConvexShape::Kind::Sphere) {
      convex_ = &storage_.emplace<btSphereShape>(half.x);
    } else {
      // Bullet wants the distance between the centres of the caps: half sizes of 0.5 across and 1
      // along give 2 * (1 - 0.5) = 1.
      convex_ = &storage_.emplace<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    }
  }
  // `convex_` points into this object's own storage, so a copy would point into the original.
  BulletShape(const BulletShape&) = delete;

  btConvexShape* Get() const { return convex_; }

 private:
  std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape> storage_;
  btConvexShape* convex_;
};

struct Gap {
  float width = 0;
  Vec3 normal{};  ///< From the second shape to the first.
};

/// The gap between two shapes as the first is shifted about.
class GapGauge {
 public:
  GapGauge(const ConvexShape& a, const ConvexShape& b)
      : a_(a), b_(b), placeOfA_(a.place.Within(b.place)), turnOfB_(b.place.rotation) {}

  // Bullet measures between the shapes' cores; each is wrapped in its margin, which for a ball is its radius.
  Gap At(Vec3 shift) const {
    // The gap is measured in the second shape's frame, so the shift, given in world axes, is
    // turned into that frame first.
    const Placement place{placeOfA_.position + glm::conjugate(turnOfB_) * shift, placeOfA_.rotation};
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(b_.Get(), btTransform::getIdentity(), a_.Get(), ToBullet(place), {1, 0, 0},
                                   result))
      return {};
    // For balls of radius 1 and 0.5 with centres 2 apart, the cores are points and the width is 2
    // - 1 - 0.5 = 0.5. When the cores themselves overlap, Bullet gives no distance, and the empty
    // gap returned above has width 0 and so counts as touching.
    return {result.distance - a_.Get()->getMargin() - b_.Get()->getMargin(),
            turnOfB_ * Normalized(FromBullet(result.witnesses[1] - result.witnesses[0]))};
  }

 private:
  BulletShape a_, b_;
  Placement placeOfA_;
  Quat turnOfB_;
};

/// Shifts the first shape from `start` along a unit direction until it touches. No step can overshoot:
/// each ends on the plane that parts the two.
std::optional<ShapeHit> Advance(const GapGauge& gauge, Vec3 start, Vec3 direction, float maxDistance) {
  // The opposite of the direction stands in as the normal when the shapes overlap from the start
  // and no gap yields one.
  ShapeHit hit{0, -direction};
  for (int i = 0; i < kMaxAdvances; ++i) {
    const Gap gap = gauge.At(start + direction * hit.distance);
    // Once the cores overlap there is no normal, so the one from the round before is kept.
    if (gap.normal != Vec3(0)) hit.normal = gap.normal;
    if (gap.width <= kTouchDistance) return hit;
    // How much of the gap each unit of shift closes. At zero or less the shape moves along or away
    // from the parting plane, and convex shapes then cannot meet further on.
    const float closing = -glm::dot(direction, gap.normal);
    if (closing <= 0) break;
    // A gap of 3 approached at 60 degrees to the normal closes by 0.5 a unit, so the shape moves
    // on by 6.
    hit.distance += gap.width / closing;
    if (hit.distance > maxDistance) break;
  }
  return std::nullopt;
}

bool IsSamePart(const SolverBody::Part& a, const SolverBody::Part& b) {
  constexpr float kSlack = 1e-3f;
  // Parts are worked out anew for each step and carry rounding, so exact comparison would rebuild
  // twins needlessly. The absolute value is there because q and -q are the same rotation.
  return a.collider == b.collider && a.isSolid == b.isSolid &&
         glm::distance(a.shape.halfSize, b.shape.halfSize) < kSlack &&
         glm::distance(a.shape.place.position, b.shape.place.position) < kSlack &&
         std::abs(glm::dot(a.shape.place.rotation, b.shape.place.rotation)) > 1 - kTurnSlack;
}

/// Bullet's side of one body. Bullet wants its origin at the centre of mass, which is the middle of the
/// parts.
struct Twin {
  explicit Twin(const SolverBody& from) : built(from) {
    for (const SolverBody::Part& part : built.parts)
      center += part.shape.place.position / static_cast<float>(built.parts.size());
    const bool isFree = built.motion == SolverBody::Motion::Free;
    const btVector3 inertia = AddParts();
    // Bullet treats mass 0 as immovable. `AddParts` has to run before `Hull`, which reads the
    // compound and the solids that it fills.
    body.emplace(isFree ? built.mass : 0, nullptr, Hull(), isFree ? inertia : btVector3(0, 0, 0));
    body->setUserPointer(this);
    body->setWorldTransform(CenterOf(built));
    // Bullet derives a kinematic body's velocity from the change since this transform. Left at the
    // origin, it would make the first step see a huge jump.
    body->setInterpolationWorldTransform(CenterOf(built));
    if (built.motion == SolverBody::Motion::Kinematic)
      body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet would otherwise put a slow body to sleep and stop moving it.
    if (built.motion != SolverBody::Motion::Fixed) body->setActivationState(DISABLE_DEACTIVATION);
    // A ball inside it is swept, so that a fast body stops at a thin wall.
    if (isFree && !solids.empty()) {
      // With a thinnest half size of 0.25, sweeping starts when a step moves the body by more than
      // 0.25, using a ball of radius 0.125.
      body->setCcdMotionThreshold(thinnest);
      body->setCcdSweptSphereRadius(thinnest / 2);
    }
  }

  /// Returns the inertia of all the parts, triggers too, which share the mass evenly.
  btVector3 AddParts() {
    // A body without parts still needs an inertia that is not zero in order to turn.
    if (built.parts.empty()) return btVector3(1, 1, 1) * built.mass;
    const float share = built.mass / static_cast<float>(built.parts.size());
    Vec3 inertia{};
    for (const SolverBody::Part& part : built.parts) {
      // The compound keeps bare pointers to its children, so the shapes live on the heap, where
      // growing the vector does not move them.
      btConvexShape* shape = shapes.emplace_back(std::make_unique<BulletShape>(part.shape))->Get();
      const Placement place{part.shape.place.position - center, part.shape.place.rotation};
      btVector3 own;
      shape->calculateLocalInertia(share, own);
      const glm::mat3 axes = glm::mat3_cast(place.rotation);
      // Turns the part's inertia into the body's axes and keeps only the diagonal, which is all
      // that Bullet takes.
      for (int axis = 0; axis < 3; ++axis) inertia += axes[axis] * axes[axis] * own[axis];
      // Adds the effect of the part's distance from the centre: a share of 1 at (2, 0, 0) adds 4 -
      // (4, 0, 0) = (0, 4, 4).
      inertia += share * (glm::dot(place.position, place.position) - place.position * place.position);
      if (!part.isSolid) continue;
      // Children and `solids` are added together, so a child's index in the compound also finds
      // its collider.
      compound.addChildShape(ToBullet(place), shape);
      solids.push_back(part.collider);
      thinnest = std::min({thinnest, part.shape.halfSize.x, part.shape.halfSize.y, part.shape.halfSize.z});
    }
    return ToBullet(inertia);
  }

  /// Bullet sweeps only a body of one plain shape.
  btCollisionShape* Hull() {
    // A lone part sits exactly at the centre, so if it is not turned either, its shape can serve
    // without the compound. A trigger beside it would shift the centre.
    const bool isPlain = built.parts.size() == 1 && solids.size() == 1 &&
                         std::abs(built.parts[0].shape.place.rotation.w) > 1 - kTurnSlack;
    return isPlain ? compound.getChildShape(0) : &compound;
  }

  bool Fits(const SolverBody& now) const {
    // Compares what is built into the Bullet body or decides its pairs. Friction, velocities,
    // gravity and frozen axes are left out because `Take` sets them in each step.
    return now.motion == built.motion && now.mass == built.mass && now.layer == built.layer &&
           now.touches == built.touches && now.outermostId == built.outermostId && now.joint == built.joint &&
           std::ranges::equal(now.parts, built.parts, IsSamePart);
  }

  btTransform CenterOf(const SolverBody& now) const {
    return ToBullet(Placement{now.place.position + now.place.rotation * center, now.place.rotation});
  }

  void Take(const SolverBody& now) {
    // Bullet multiplies the two sides' values; with the roots, like materials give their own value.
    body->setFriction(std::sqrt(std::max(now.friction, 0.f)));
    // Sides of 0.9 and 0.4 give the root of 0.36, which is 0.6. Negative values count as 0, since
    // their root would not be a number.
    body->setRestitution(std::sqrt(std::max(now.bounciness, 0.f)));
    // The interpolation transform is left alone here, so that Bullet can work out how fast a
    // kinematic body moves and push others with it.
    if (now.motion != SolverBody::Motion::Free) return body->setWorldTransform(CenterOf(now));
    // This also turns the inertia to the new rotation, which the torque impulse below relies on.
    // The factors must be set before the pushes, because Bullet applies them as each push is
    // added.
    body->setCenterOfMassTransform(CenterOf(now));
    body->setLinearFactor(ToBullet(now.freeAxes));
    body->setAngularFactor(ToBullet(now.freeTurns));
    body->setLinearVelocity(ToBullet(now.velocity));
    body->setAngularVelocity(ToBullet(now.angularVelocity));
    // Bullet clears the forces after stepping, so they are handed over afresh each time.
    body->applyCentralForce(ToBullet(now.force + now.gravity * now.mass));
    body->applyTorqueImpulse(ToBullet(now.torqueImpulse));
    const float spin = body->getAngularVelocity().length();
    // Comes after the torque impulse so that its spin is limited too: 14 with a limit of 7 is
    // halved.
    if (spin > now.maxAngularVelocity)
      body->setAngularVelocity(body->getAngularVelocity() * (now.maxAngularVelocity / spin));
  }

  void Give(SolverBody& now) const {
    now.place = FromBullet(body->getWorldTransform());
    // Undoes `CenterOf`, and needs the new rotation, which the line above has just stored.
    now.place.position -= now.place.rotation * center;
    now.velocity = FromBullet(body->getLinearVelocity());
    now.angularVelocity = FromBullet(body->getAngularVelocity());
  }

  /// The contacts of a plain shape, and those foreseen for a fast body, name no part.
  Collider* SolidAt(int index) const { return solids[index >= 0 && index < std::ssize(solids) ? index : 0]; }

  // Const, because a change to these values calls for a new twin rather than an update.
  const SolverBody built;
  Vec3 center{};
  float thinnest = 1;
  std::vector<std::unique_ptr<BulletShape>> shapes;
  std::vector<Collider*> solids;
  btCompoundShape compound;
  // Declared after the shapes it uses, so it is destroyed before them. It also points back to this
  // twin, which therefore must not move in memory; the nodes of a `std::map` stay put.
  std::optional<btRigidBody> body;
  std::unique_ptr<btConeTwistConstraint> joint;
  bool isWanted = false;
};

const Twin& TwinOf(const void* object) {
  return *static_cast<const Twin*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const Twin &a = TwinOf(first->m_clientObject), &b = TwinOf(second->m_clientObject);
    // Both sides must accept, and at least one must be free to move.
    return Accepts(a, b) && Accepts(b, a) &&
           !(a.body->isStaticOrKinematicObject() && b.body->isStaticOrKinematicObject());
  }

  // If bodies 6 and 7 both have outermost id 5, each passes through 5, but they can still hit one
  // another.
  static bool Accepts(const Twin& twin, const Twin& other) {
    return !twin.solids.empty() && twin.built.touches.Contains(other.built.layer) &&
           twin.built.outermostId != other.built.id;
  }
};

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  // Bullet sets these pools aside up front and allocates singly once they are full, so the size is
  // no limit on contacts.
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

class Solver::World {
 public:
  World() {
    // Gravity differs from body to body and is added as a force in `Take`.
    world_.setGravity({0, 0, 0});
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    // Sorts the pairs, so that contacts are solved and listed in the same order in every run.
    world_.getDispatchInfo().m_deterministicOverlappingPairs = true;
  }

  // `twins_` is destroyed before `world_`, which would otherwise be left pointing at dead bodies
  // and joints.
  ~World() {
    while (!twins_.empty()) Remove(twins_.begin());
  }

  std::span<const SolverContact> Step(std::span<SolverBody* const> bodies, float seconds) {
    DropOutdated(bodies);
    for (const SolverBody* body : bodies) {
      // Builds a twin only when the id has none, which includes one that `DropOutdated` has just
      // removed.
      const auto [entry, isNew] = twins_.try_emplace(body->id, *body);
      if (isNew) world_.addRigidBody(&*entry->second.body);
      entry->second.Take(*body);
    }
    // Waits until every twin has been placed, because `Join` takes the present pose as its
    // reference. It also restores joints that were lost when either end was replaced.
    for (auto& [id, twin] : twins_) {
      if (twin.built.joint.toId != 0 && !twin.joint) Join(twin, twins_.at(twin.built.joint.toId));
    }
    // With 0 substeps Bullet advances once by exactly this time, without saving up a remainder of
    // its own.
    world_.stepSimulation(seconds, 0);
    for (SolverBody* body : bodies) {
      if (body->motion == SolverBody::Motion::Free) twins_.at(body->id).Give(*body);
    }
    CollectContacts();
    // A view of this object's own list, good until the next step overwrites it.
    return contacts_;
  }

 private:
  using Twins = std::map<int, Twin>;

  void DropOutdated(std::span<SolverBody* const> bodies) {
    for (const SolverBody* body : bodies) {
      // Marks the twins that are still listed and unchanged. The loop below removes the rest and
      // resets the mark for the next step.
      if (const auto entry = twins_.find(body->id); entry != twins_.end())
        entry->second.isWanted = entry->second.Fits(*body);
    }
    for (auto entry = twins_.begin(); entry != twins_.end();)
      entry = std::exchange(entry->second.isWanted, false) ? std::next(entry) : Remove(entry);
  }

  Twins::iterator Remove(Twins::iterator entry) {
    for (auto& [id, twin] : twins_) {
      // Joints go before the body, whichever end it is, since they refer to both bodies. `Step`
      // makes the joint anew if the limb remains.
      if (!twin.joint || (id != entry->first && twin.built.joint.toId != entry->first)) continue;
      world_.removeConstraint(twin.joint.get());
      twin.joint.reset();
    }
    world_.removeRigidBody(&*entry->second.body);
    return twins_.erase(entry);
  }

  // Bullet's joint twists about x.
  void Join(Twin& limb, Twin& holder) {
    // The pivot is the limb's origin, seen from its centre of mass, and the turn lays the joint's
    // x along the limb's y.
    const btTransform inLimb = ToBullet(Placement{-limb.center, AngleAxis(90, kForward)});
    // Both frames coincide at this moment, so the limits count from the present pose.
    const btTransform inHolder =
        holder.body->getWorldTransform().inverseTimes(limb.body->getWorldTransform() * inLimb);
    const float swing = glm::radians(limb.built.joint.swing);
    limb.joint = std::make_unique<btConeTwistConstraint>(*limb.body, *holder.body, inLimb, inHolder);
    // Equal swing limits both ways make a round cone.
    limb.joint->setLimit(swing, swing, glm::radians(limb.built.joint.twist));
    world_.addConstraint(limb.joint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
  }

  void CollectContacts() {
    contacts_.clear();
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      const Twin &a = TwinOf(manifold.getBody0()), &b = TwinOf(manifold.getBody1());
      if (a.solids.empty() || b.solids.empty()) continue;
      for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        // Bullet also keeps points that are merely near. One 0.02 apart counts only if it has
        // pushed; one within 0.01 counts anyway.
        if (point.getDistance() > kContactSkin && point.getAppliedImpulse() <= 0) continue;
        contacts_.push_back({a.SolidAt(point.m_index0), b.SolidAt(point.m_index1),
                             FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
        // One point for each manifold is enough, as touches are told by pair.
        break;
      }
    }
  }

  btDefaultCollisionConfiguration configuration_{SmallPools()};
  // Each of these holds pointers to those above it, so the order of declaration matters, for
  // destruction too.
  btCollisionDispatcher dispatcher_{&configuration_};
  PairFilter filter_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  Twins twins_;
  std::vector<SolverContact> contacts_;
};

Solver::Solver() : world_(std::make_unique<World>()) {}
// Defined here because `World` is a complete type only in this file.
Solver::~Solver() = default;

std::span<const SolverContact> Solver::Step(std::span<SolverBody* const> bodies, float seconds) {
  return world_->Step(bodies, seconds);
}

bool Overlap(const ConvexShape& a, const ConvexShape& b) {
  return GapGauge(a, b).At({}).width <= kTouchDistance;
}

std::optional<float> FirstTouch(const ConvexShape& moving, Vec3 travel, const ConvexShape& still) {
  const float length = glm::length(travel);
  // The moving shape is given at the end of its move, so the sweep starts one travel back.
  const auto hit = Advance(GapGauge(moving, still), -travel, Normalized(travel), length);
  if (!hit) return std::nullopt;
  // A touch 1 unit into a travel of 4 gives 0.25. Without travel there is nothing to divide by,
  // and the touch is at 0.
  return length > 0 ? hit->distance / length : 0;
}

std::optional<ShapeHit> Enter(const Ray& ray, const ConvexShape& shape) {
  // The zero radius becomes the least half size, so the ray is swept as a tiny ball.
  const ConvexShape tip{ConvexShape::Kind::Sphere, Vec3(0), {ray.origin}};
  // No point of the shape lies farther than this: a box of half size 1 whose centre is 10 away
  // ends within about 11.73.
  const float farSide = glm::distance(ray.origin, shape.place.position) + glm::length(shape.halfSize);
  const auto hit = Advance(GapGauge(tip, shape), {}, ray.direction, farSide);
  // A distance of 0 means that the ray started inside or touching, which does not count as
  // entering.
  return hit && hit->distance > 0 ? hit : std::nullopt;
}

}  // namespace edgewise
