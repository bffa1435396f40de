#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <set>

#include "engine/particles/particle_system.h"
#include "engine/render/gl_textures.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_element.h"

namespace edgewise {

UiPainter::UiPainter() {
  Graphics::Current().onDrawInterface.Add(this, &UiPainter::Draw);
  Scene::Current().onSceneLoaded.Add(this, [this] { isCollectDue_ = true; });
}

namespace {

bool CoversScreen(const UiNode& node) {
  if (node.state.alpha < 1) return false;
  bool covers = false;
  ForEachRunning<UiElement>(*node.object,
                            [&](const UiElement& element) { covers |= element.CoversScreen(); });
  return covers;
}

/// What lies under the last element that covers the screen is never seen.
std::span<const UiNode> Seen(std::span<const UiNode> nodes) {
  for (std::size_t i = nodes.size(); i-- > 0;) {
    if (!CoversScreen(nodes[i])) continue;
    Graphics::Current().CoverWindow();
    return nodes.subspan(i);
  }
  return nodes;
}

}  // namespace

void UiPainter::Draw(QuadBatch& batch) {
  // Before anything of this frame is drawn, so that writing to the atlas never waits for the driver.
  PlaceSomeAhead();
  for (const UiNode& node : Seen(Canvases::Current().InDrawingOrder(Canvases::Poses::Show))) {
    const UiState& state = node.state;
    if (state.clip && (state.clip->Size().x <= 0 || state.clip->Size().y <= 0)) continue;
    if (state.clip) batch.PushClip(*state.clip);
    batch.SetTransform(state.toScreen);
    ForEachRunning<Graphic>(*node.object, [&](const Graphic& graphic) {
      if (graphic.color.a > 0) graphic.Draw(batch, state);
    });
    batch.SetTransform(Mat4(1));
    ForEachRunning<ParticleSystem>(*node.object, [&](const ParticleSystem& particles) {
      particles.AppendToCanvas(batch, state.alpha, state.toScreen);
    });
    if (state.clip) batch.PopClip();
  }
}

void UiPainter::CollectHidden() {
  ahead_.clear();
  std::set<const Texture*> pictures;
  for (const Ref<Image>& image : Scene::FindAll<Image>(Inactive::Include)) {
    const Texture* sprite = image->sprite.get();
    if (sprite && gl::Atlas::Suits(*sprite) && pictures.insert(sprite).second)
      ahead_.push_back({.picture = image->sprite});
  }
  std::set<std::pair<const Font*, char32_t>> letters;
  for (const Ref<Text>& text : Scene::FindAll<Text>(Inactive::Include)) {
    const Asset<Font> font = text->font ? text->font : Font::Default();
    for (const char32_t letter : LettersIn(text->GetText(), *text)) {
      if (letters.emplace(font.get(), letter).second) ahead_.push_back({.font = font, .letter = letter});
    }
  }
  std::ranges::reverse(ahead_);
}

void UiPainter::PlaceSomeAhead() {
  if (std::exchange(isCollectDue_, false)) CollectHidden();
  for (int placed = 0; placed < kPlacedAheadPerFrame && !ahead_.empty();) {
    Ahead next = std::move(ahead_.back());
    ahead_.pop_back();
    const Asset<Texture> picture = next.font ? next.font->GlyphOf(next.letter).field : next.picture;
    if (!picture || gl::Atlas::Holds(*picture)) continue;
    gl::Atlas::Current().Place(picture.get());
    ++placed;
  }
}

}  // namespace edgewise
