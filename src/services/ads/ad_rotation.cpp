/*
 * Ranks candidates in a map ordered by weight and hands out the lightest that is ready. An entry's
 * weight is read once, in Add, so a later change of placement or extra weight moves nothing until
 * the entry is removed and added again.
 */
#include "services/ads/ad_rotation.h"

#include <utility>

#include "platform/log.h"

namespace edgewise {
namespace {

constexpr TimeSpan kLately = TimeSpan::FromMinutes(15);
constexpr int kExtraWeightPerShown = 150;

}  // namespace

void AdsDisplayObj::OnForceChangeNetwork() {
  // However many reloads failed, they count as one failed rotation, and none if no reload failed.
  if (std::exchange(reloadCount, 0) > 0) ++noShownCount;
}

void AdsDisplayObj::NextPlacement(bool hasShown) {
  const int count = static_cast<int>(adsPlacementList.size());
  if (count == 0) return;
  // Of three placements, index 0 stays at 0 when shown and goes to 1 when not; index 2 wraps to 0
  // either way.
  if (!hasShown || placementIdx == count - 1) placementIdx = (placementIdx + 1) % count;
  adsPlacement = adsPlacementList[placementIdx];
}

void AdsDisplayObj::Show() {
  adsNetworkObj->lastShown = DateTime::UtcNow();
  if (ShowAds) ShowAds();
}

void AdsDisplayObj::Hide() const {
  if (HideAds) HideAds();
}

void AdRotation::Add(const Entry& entry) {
  if (!entry || !entry->adsNetworkObj) return log::Error("An advertisement without a network is ignored.");
  AdsNetworkObj& network = *entry->adsNetworkObj;
  const bool wasShownLately = DateTime::UtcNow() - network.lastShown < kLately;
  // Must precede Weight() below, which includes it. Two adds soon after a showing give 150, then
  // 300; an add after a quiet quarter of an hour resets it to 0. The network's other kinds of
  // advertisement share the figure.
  network.extraWeight = wasShownLately ? network.extraWeight + kExtraWeightPerShown : 0;
  byWeight_.try_emplace(entry->Weight(), entry);
}

void AdRotation::Remove(const Entry& entry) {
  // Searches by pointer, not by key, because the entry's weight may have changed since it was
  // added.
  std::erase_if(byWeight_, [&](const auto& stored) { return stored.second == entry; });
}

AdRotation::Entry AdRotation::Choose() const {
  for (const auto& [weight, entry] : byWeight_) {
    if (entry->IsLoaded()) return entry;
  }
  return nullptr;
}

AdRotation::Entry AdRotation::ChooseBanner() const {
  for (const auto& [weight, entry] : byWeight_) {
    if (entry->IsLoaded() && !entry->IsHitMaxFailedRotation()) return entry;
  }
  return nullptr;
}

}  // namespace edgewise
