/*
 * Brings a picture from a PNG or from written pixels to an OpenGL texture, as late as possible.
 * Bind is the centre: it creates the card's texture, uploads the stale rows, and then frees the
 * bytes of a picture that its file can supply again. Bytes decodes on demand, while DecodeAll
 * decodes ahead on threads and leaves premultiplied bytes, marked by a flag so that they are
 * neither premultiplied twice nor read as the picture's own. The workers touch only bytes, since
 * OpenGL calls belong to the thread that holds the context.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/storage/Resources.h"
#include "engine/system/Display.h"

namespace {

// Neither counter is atomic, so textures must not be made, written to or destroyed on several
// threads at once.
int live = 0;
uint64_t lastRevision = 0;

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : width(std::max(width, 1)), height(std::max(height, 1)), revision(++lastRevision), format(format) {
  ++live;
}

int Texture::LiveCount() { return live; }

void Texture::DecodeAll(std::span<const Texture* const> textures) {
  std::vector<const Texture*> files;
  for (const Texture* texture : textures) {
    // A texture listed twice is taken once, or two threads would fill the same bytes.
    if (texture && texture->IsOnlyAFile() && std::ranges::find(files, texture) == files.end()) {
      files.push_back(texture);
    }
  }
  // A single picture gains nothing from a thread; Bind decodes it when it is drawn.
  if (files.size() < 2) return;
  // Each thread fills the bytes of its own texture only; the files are read here, on the calling thread. The pictures
  // are decoded straight into the textures' bytes, and made ready for the card, so that no pass over a whole page is
  // left for the calling thread.
  std::vector<std::string> pngs;
  // The list is complete before any thread starts, because the workers hold references to its
  // strings and growth would move them.
  for (const Texture* texture : files) pngs.push_back(Resources::Read(texture->file, "png").value_or(""));
  std::mutex lock;
  std::condition_variable ready;
  std::vector<const Texture*> decoded;
  // Declared after the lock, the condition and the list, so that the threads are joined before the
  // things they use are destroyed.
  std::vector<std::jthread> workers;
  for (size_t i = 0; i < files.size(); ++i) {
    workers.emplace_back([&lock, &ready, &decoded, texture = files[i], &png = pngs[i]] {
      texture->DecodeFile(png);
      texture->Premultiply();
      const std::scoped_lock hold(lock);
      // For a missing or damaged file the bytes are still empty here and the flag is unset, so
      // Bind goes through Bytes, which logs the error and supplies transparent pixels.
      decoded.push_back(texture);
      ready.notify_one();
    });
  }
  // Meanwhile the calling thread sends each to the card as soon as it is decoded.
  for (size_t sent = 0; sent < files.size(); ++sent) {
    const Texture* texture = nullptr;
    {
      std::unique_lock hold(lock);
      ready.wait(hold, [&] { return decoded.size() > sent; });
      // Copied under the lock, as another worker's push_back may move the list's storage.
      texture = decoded[sent];
    }
    texture->Bind();
  }
}

void Texture::DecodeFile(std::string_view png) const {
  int decodedWidth = 0, decodedHeight = 0, channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &decodedWidth,
                            &decodedHeight, &channels, BytesPerPixel()),
      stbi_image_free);
  // Everything else indexes the bytes by width and height, so a picture of another size cannot be
  // used.
  if (!decoded || decodedWidth != width || decodedHeight != height) return;
  const size_t size = static_cast<size_t>(width) * height * BytesPerPixel();
  bytes.assign(decoded.get(), decoded.get() + size);
}

void Texture::Premultiply() const {
  if (format != TextureFormat::Rgba || bytes.empty()) return;
  for (Color32& pixel : std::span(reinterpret_cast<Color32*>(bytes.data()), bytes.size() / sizeof(Color32))) {
    // Full alpha leaves a colour as it is; a red of 200 at alpha 128 becomes about 100.
    if (pixel.a != 255) pixel = pixel.Premultiplied();
  }
  isPremultiplied = true;
}

Texture::Texture(const Bitmap& pixels) : Texture(pixels.Width, pixels.Height) { Write(0, 0, pixels); }

Texture::Texture(std::string path, int width, int height) : Texture(width, height) { file = std::move(path); }

Texture::~Texture() {
  // A destructor does not reach a subclass's override, so a subclass has to free its own resources
  // itself.
  Texture::Unload();
  --live;
}

Shared<Texture> Texture::Load(std::string_view path) {
  const std::optional<std::string> png = Resources::Read(path, "png");
  int width = 0, height = 0, channels = 0;
  // Only the header is read here, for the size. The file is read again when the pixels are needed.
  if (!png || !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(png->data()), static_cast<int>(png->size()),
                                     &width, &height, &channels)) {
    return {};
  }
  const auto texture = MakeShared<Texture>(std::string(path), width, height);
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  texture->Name = path.substr(path.rfind('/') + 1);
  return texture;
}

const Texture& Texture::White() {
  // Never destroyed: the graphics library may be gone by the time that statics are.
  static const Texture* white = [] {
    auto* made = new Texture(Bitmap(1, 1, Rgba::White));
    made->Filter = TextureFilter::Nearest;
    return made;
  }();
  return *white;
}

std::vector<uint8_t>& Texture::Bytes() const {
  // Colours made ready for the card are not the picture's: it is decoded again.
  if (std::exchange(isPremultiplied, false)) bytes.clear();
  if (!bytes.empty()) return bytes;
  if (!file.empty()) DecodeFile(Resources::Read(file, "png").value_or(""));
  if (!bytes.empty()) return bytes;
  bytes.resize(static_cast<size_t>(width) * height * BytesPerPixel());
  if (!file.empty()) Log::Error("The picture {0} is missing or damaged", file);
  return bytes;
}

void Texture::Write(int x, int y, int blockWidth, int blockHeight, const uint8_t* source, int stride) {
  if (blockWidth <= 0 || blockHeight <= 0) return;
  // Subtracting from the size, rather than adding to the position, cannot overflow for a large
  // block.
  if (x < 0 || y < 0 || blockWidth > width - x || blockHeight > height - y) {
    throw std::out_of_range("a block does not fit into the texture " + Name);
  }
  const int rowSize = blockWidth * BytesPerPixel();
  for (int row = 0; row < blockHeight; ++row) {
    // For a picture from a file, Bytes decodes it first, so the block is written over the existing
    // picture.
    std::memcpy(&Bytes()[(static_cast<size_t>(y + row) * width + x) * BytesPerPixel()],
                source + static_cast<ptrdiff_t>(row) * (stride != 0 ? stride : rowSize), rowSize);
  }
  // From here on the bytes are the only copy of the picture. Without a file, Bind and Unload leave
  // them in place.
  file.clear();
  revision = ++lastRevision;
  // One range covers all the waiting rows: with 10 to 20 stale, a write to 40 to 50 makes it 10 to
  // 50. An empty range starts afresh at y.
  staleFrom = staleFrom < staleTo ? std::min(staleFrom, y) : y;
  staleTo = std::max(staleTo, y + blockHeight);
}

void Texture::Write(int x, int y, const Bitmap& block) {
  if (format != TextureFormat::Rgba) throw std::logic_error("colours written to the alpha texture " + Name);
  Write(x, y, block.Width, block.Height, reinterpret_cast<const uint8_t*>(block.Pixels.data()));
}

Color32 Texture::PixelAt(int x, int y) const {
  const size_t index = static_cast<size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1);
  // This may decode a picture whose bytes were let go after its upload; they then stay in memory
  // until an unload or the next upload.
  const uint8_t* pixel = &Bytes()[index * BytesPerPixel()];
  return format == TextureFormat::Rgba ? Color32(pixel[0], pixel[1], pixel[2], pixel[3])
                                       : Color32(255, 255, 255, *pixel);
}

Bitmap Texture::Read() const {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.At(x, y) = PixelAt(x, y);
  }
  return bitmap;
}

void Texture::Unload() {
  // A texture that was never drawn makes no OpenGL call here, so it can be destroyed without a
  // context.
  if (handle != 0) glDeleteTextures(1, &handle);
  handle = 0;
  isHalved = false;
  // Loaded again, it is judged again by how it is drawn.
  if (!file.empty()) {
    // A new vector gives the memory back, where clear would keep the capacity.
    bytes = std::vector<uint8_t>();
    isShownWhole = false;
  }
  isPremultiplied = false;
}

int Texture::Levels() const {
  // The longer side limits the chain: 1024 has 11 levels down to one pixel, so 3 mipmaps give 4
  // levels, while a 4 by 4 texture has at most 3.
  return std::min<int>(1 + Mipmaps, std::bit_width(static_cast<unsigned>(std::max(width, height))));
}

void Texture::CreateOnCard() const {
  Display::RequireContext();
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  // This storage cannot be resized afterwards, which is why Halve makes a second texture.
  glTexStorage2D(GL_TEXTURE_2D, Levels(), format == TextureFormat::Rgba ? GL_RGBA8 : GL_R8, width, height);
  SetSampling();
}

bool Texture::MayBeHalved() const {
  return !isShownWhole && Mipmaps > 0 && uploadFrame < Clock::Frame() && !file.empty() && staleFrom >= staleTo &&
         format == TextureFormat::Rgba && Filter == TextureFilter::Smooth && !BlankUv && width % 2 == 0 &&
         height % 2 == 0 && Levels() > 1;
}

void Texture::Halve() const {
  const int levels = Levels();
  GLuint halved = 0;
  glGenTextures(1, &halved);
  glBindTexture(GL_TEXTURE_2D, halved);
  // With 4 levels, a page of 2048 by 1024 becomes one of 1024 by 512 with 3.
  glTexStorage2D(GL_TEXTURE_2D, levels - 1, GL_RGBA8, width / 2, height / 2);
  SetSampling();
  GLint previous = 0;
  // A render target may be bound at this moment, so the reading side is put back afterwards.
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  for (int level = 1; level < levels; ++level) {
    // Each old level is attached for reading and copied one level up in the new texture, which is
    // still the bound one. The old texture must live until the last copy.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, level);
    glCopyTexSubImage2D(GL_TEXTURE_2D, level - 1, 0, 0, 0, 0, std::max(width >> level, 1),
                        std::max(height >> level, 1));
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &handle);
  handle = halved;
  isHalved = true;
}

void Texture::SetSampling() const {
  for (GLenum which : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, which, Filter == TextureFilter::Smooth ? GL_LINEAR : GL_NEAREST);
  }
  // Must follow the loop above, whose minifying filter it replaces. Magnifying still goes by
  // Filter.
  if (Mipmaps > 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  for (GLenum which : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, which, Wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
  }
  if (format == TextureFormat::Rgba) return;
  // The single red channel is read for all four, so a coverage of one half samples as
  // premultiplied white at half alpha.
  for (GLenum which : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, which, GL_RED);
  }
}

void Texture::Bind() const {
  // Drawn larger since, or written to, a halved page is sent to the card again whole.
  if (isHalved && (isShownWhole || file.empty())) {
    glDeleteTextures(1, &handle);
    handle = 0;
    isHalved = false;
  }
  if (handle == 0) {
    CreateOnCard();
    // New storage holds nothing, so every row is sent, whatever was stale before.
    staleFrom = 0;
    staleTo = height;
    uploadFrame = Clock::Frame();
  } else if (!isHalved && MayBeHalved()) {
    Halve();
  }
  glBindTexture(GL_TEXTURE_2D, handle);
  // A halved page always leaves here: halving requires that no row is stale, and a Write clears
  // the file, which brings a full upload above.
  if (staleFrom >= staleTo) return;

  const int rows = staleTo - staleFrom;
  // The flag is taken before Bytes can see it, since Bytes would throw the prepared pixels away
  // and decode again.
  const bool isReady = std::exchange(isPremultiplied, false);
  const uint8_t* first = &(isReady ? bytes : Bytes())[static_cast<size_t>(staleFrom) * width * BytesPerPixel()];
  // Rows are packed without padding. The default alignment of 4 would misread one-byte rows of,
  // say, 5 pixels.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (format == TextureFormat::Alpha) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, width, rows, GL_RED, GL_UNSIGNED_BYTE, first);
  } else {
    // The card holds premultiplied colours, which filter without dark fringes. A picture from a file lets its bytes
    // go once they are on the card, so they are premultiplied where they are; written ones keep their own colours.
    std::vector<Color32> block;
    std::span<Color32> pixels;
    if (file.empty()) {
      block.resize(static_cast<size_t>(rows) * width);
      std::memcpy(block.data(), first, block.size() * sizeof(Color32));
      pixels = block;
    } else {
      pixels = {reinterpret_cast<Color32*>(bytes.data()) + static_cast<size_t>(staleFrom) * width,
                static_cast<size_t>(rows) * width};
    }
    for (Color32& pixel : isReady ? std::span<Color32>() : pixels) {
      if (pixel.a != 255) pixel = pixel.Premultiplied();
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  // The halved copies are made from the full picture, so even a partial upload makes them all
  // again.
  if (Mipmaps > 0) glGenerateMipmap(GL_TEXTURE_2D);
  staleFrom = staleTo = 0;
  if (!file.empty()) bytes = std::vector<uint8_t>();
}
