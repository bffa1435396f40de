/*
 * Makes textures from a PNG in content, from pixels in memory or as a surface for a camera, and
 * reads their pixels back. The origin fixed at construction decides where ReadPixels looks and
 * whether SetPixels is allowed. Loading a picture keeps only its name and size, so ReadPixels goes
 * back to the file.
 */
#include "engine/render/texture.h"

#include "engine/content/read.h"
#include "engine/render/gl_textures.h"

namespace edgewise {
namespace {

constexpr int kLargestSide = 4096;

struct TargetFile {
  std::array<int, 2> size{};

  void Check(const ContentNode& node) const {
    if (std::ranges::min(size) < 1 || std::ranges::max(size) > kLargestSide)
      node["size"].Expected("sides from 1 to 4096");
  }
  EDGEWISE_FIELDS(TargetFile, (), size)
};

std::string ImagePath(const std::string& name) {
  return "images/" + name + ".png";
}

/// Also looks for the closing chunk, so that a file that was cut short fails now and not when first drawn.
glm::ivec2 ReadPngSize(const std::string& path) {
  // A PNG opens with an 8-byte signature and a 25-byte header chunk, 33 bytes in all. The length
  // test below keeps the reads at 16 and 20 inside the file.
  constexpr std::size_t kWidthOffset = 16, kHeightOffset = 20, kHeaderSize = 33;
  const std::string bytes = ReadContentBytes(path);
  if (bytes.size() < kHeaderSize || !bytes.starts_with("\x89PNG") || !bytes.ends_with("IEND\xae\x42\x60\x82"))
    throw ContentError(path + ": not a whole PNG picture");
  const auto side = [&](std::size_t offset) {
    std::uint32_t value = 0;
    // The highest byte comes first: 00 00 01 2C gives 1 * 256 + 44 = 300. Without the cast, a byte
    // above 7F would be negative where char is signed and would overwrite the higher bits.
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    if (value < 1 || value > kLargestSide) throw ContentError(path + ": expected sides from 1 to 4096");
    return static_cast<int>(value);
  };
  return {side(kWidthOffset), side(kHeightOffset)};
}

}  // namespace

Texture::Texture(std::string name, glm::ivec2 size, Origin origin)
    : name_(std::move(name)), size_(size), origin_(origin), gpu_(std::make_unique<gl::TextureState>()) {}

// Defined here because unique_ptr needs the complete TextureState to delete it.
Texture::~Texture() = default;

Asset<Texture> Texture::Load(const std::string& name) {
  if (name.starts_with("targets/")) {
    const auto file = ReadAs<TargetFile>(ReadContentJson(name + ".json").Root());
    return RenderTarget({file.size[0], file.size[1]}, name);
  }
  return Asset<Texture>(new Texture(name, ReadPngSize(ImagePath(name)), Origin::Content));
}

bool Texture::Exists(const std::string& name) {
  return ContentExists(ImagePath(name));
}

Asset<Texture> Texture::FromPixels(Pixels pixels, std::string name) {
  Asset<Texture> texture(new Texture(std::move(name), pixels.size, Origin::Memory));
  texture->SetPixels(std::move(pixels));
  return texture;
}

// Raises each side to at least 1, so (0, 200) becomes (1, 200).
Asset<Texture> Texture::RenderTarget(glm::ivec2 size, std::string name) {
  return Asset<Texture>(new Texture(std::move(name), glm::max(size, 1), Origin::Camera));
}

Pixels Texture::ReadPixels() const {
  if (origin_ == Origin::Memory) return pixels_;
  if (origin_ == Origin::Content) return DecodeImage(ReadBytes(), ImagePath(name_));
  gl::Resolve(*this);
  return gpu_->resolved ? gl::ReadFramebuffer(gpu_->resolved.Id(), size_) : Pixels(size_);
}

std::string Texture::ReadBytes() const {
  return ReadContentBytes(ImagePath(name_));
}

void Texture::SetPixels(Pixels pixels) {
  // Both checks come before the first change, so a refused call leaves the texture as it was.
  if (origin_ != Origin::Memory) throw std::logic_error("the texture " + name_ + " was not made from pixels");
  if (pixels.rgba.empty()) throw std::invalid_argument("a texture needs at least one pixel");
  size_ = pixels.size;
  // The renderer's state is then reset in place, so references from Gpu() stay valid.
  pixels_ = std::move(pixels);
  *gpu_ = {};
}

}  // namespace edgewise
