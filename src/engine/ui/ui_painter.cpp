/*
 * Draws the interface and puts pictures and letters into the texture atlas before they are needed.
 * Draw walks the nodes in drawing order, from the last one that covers the screen, and gives each
 * its clip and transform for its graphics and then its particles. A loaded scene sets
 * isCollectDue_; the next Draw fills ahead_ through CollectHidden, and PlaceSomeAhead works that
 * list off over the frames.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/particles/particle_system.h"
#include "engine/render/gl_textures.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_element.h"

namespace edgewise {

UiPainter::UiPainter() {
  Graphics::Current().onDrawInterface.Add(this, &UiPainter::Draw);
  // Only marks the work as due, so the collecting waits for the next Draw.
  Scene::Current().onSceneLoaded.Add(this, [this] { isCollectDue_ = true; });
}

namespace {

bool CoversScreen(const UiNode& node) {
  // Inside a faded group even an opaque screen lets what is below show through.
  if (node.state.alpha < 1) return false;
  bool covers = false;
  ForEachRunning<UiElement>(*node.object,
                            [&](const UiElement& element) { covers |= element.CoversScreen(); });
  return covers;
}

/// What lies under the last element that covers the screen is never seen.
std::span<const UiNode> Seen(std::span<const UiNode> nodes) {
  // Walks from the top down, so the first hit is the last one drawn. The test comes before the
  // decrement, which keeps the unsigned index from wrapping on an empty list.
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
    // The particles are given toScreen as an argument, so the batch's own transform goes back to
    // identity before them.
    batch.SetTransform(Mat4(1));
    ForEachRunning<ParticleSystem>(*node.object, [&](const ParticleSystem& particles) {
      particles.AppendToCanvas(batch, state.alpha, state.toScreen);
    });
    if (state.clip) batch.PopClip();
  }
}

// Lists each suitable picture and each pair of font and letter once, in the order in which the
// walk finds them. The sets remember what is already listed, and fonts gathers the fonts in use
// for the digits at the end.
void UiPainter::CollectHidden() {
  ahead_.clear();
  std::set<const Texture*> pictures;
  const auto addPicture = [&](const Asset<Texture>& picture) {
    if (picture && gl::Atlas::Suits(*picture) && pictures.insert(picture.get()).second)
      ahead_.push_back({.picture = picture});
  };
  std::set<std::pair<const Font*, char32_t>> letters;
  const auto addLetters = [&](const Asset<Font>& font, const std::vector<char32_t>& codes) {
    for (const char32_t letter : codes) {
      if (letters.emplace(font.get(), letter).second) ahead_.push_back({.font = font, .letter = letter});
    }
  };
  std::map<const Font*, Asset<Font>> fonts;
  const auto addText = [&](const std::string& text, const TextFormat& format) {
    // A format without a font is listed under the default one, so both share their letters.
    const Asset<Font> font = format.font ? format.font : Font::Default();
    fonts.emplace(font.get(), font);
    addLetters(font, LettersIn(text, format));
  };
  // What is in the scene, and the templates that it makes copies of, such as a hit's number: in one walk.
  const auto add = [&](const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (const auto* image = dynamic_cast<const Image*>(component.get())) {
        addPicture(image->sprite);
      } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
        addText(text->GetText(), *text);
      } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
        addPicture(sprite->sprite);
      } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
        addPicture(particles->Picture());
      } else if (const auto* worldText = dynamic_cast<const WorldText*>(component.get())) {
        addText(worldText->text, worldText->format);
      }
    }
  };
  // Inactive objects count too: a hidden screen's pictures are wanted in the atlas before it is
  // first shown.
  for (SceneObject* root : Scene::Current().Roots()) root->ForEachInTree(add, Inactive::Include);
  Scene::Current().Templates().ForEachInTree(add, Inactive::Include);
  // Counts and scores change as the game goes on.
  for (const auto& [_, font] : fonts) addLetters(font, LettersIn("0123456789", {.richText = false}));
  // PlaceSomeAhead takes from the back, where removal is cheap; reversed, what was found first is
  // still placed first.
  std::ranges::reverse(ahead_);
}

void UiPainter::PlaceSomeAhead() {
  if (std::exchange(isCollectDue_, false)) CollectHidden();
  // Only real placements count towards the frame's limit; entries without a picture or already in
  // the atlas are passed over in the same frame.
  for (int placed = 0; placed < kPlacedAheadPerFrame && !ahead_.empty();) {
    Ahead next = std::move(ahead_.back());
    ahead_.pop_back();
    // The glyph is asked for when its turn comes, not while collecting, so that this work is
    // spread over the frames as well.
    const Asset<Texture> picture = next.font ? next.font->GlyphOf(next.letter).field : next.picture;
    if (!picture || gl::Atlas::Holds(*picture)) continue;
    gl::Atlas::Current().Place(picture.get());
    ++placed;
  }
}

}  // namespace edgewise
