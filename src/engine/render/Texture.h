#pragma once

#include <span>

#include "engine/Core.h"
#include "engine/render/Bitmap.h"

enum class TextureFilter { Smooth, Nearest };
enum class TextureWrap { Clamp, Repeat };
// An Alpha texture has one byte a pixel and draws as white with that coverage: glyphs.
enum class TextureFormat { Rgba, Alpha };

// A picture that can be drawn. Pixel (0, 0) and texture coordinate (0, 0) are its TOP left corner, for render textures
// too. Nothing is decoded or sent to the graphics card before it is first drawn, so a game that is only stepped pays
// nothing for its art.
class Texture {
 public:
  // A transparent texture, to be filled by Write.
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
  explicit Texture(const Bitmap& pixels);
  // The PNG file of the content pack at this path (without its extension), whose size is already known.
  Texture(std::string path, int width, int height);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The picture "<path>.png" of the content pack; empty when there is none.
  static Shared<Texture> Load(std::string_view path);
  // For plain fills.
  static const Texture& White();
  // How many exist now, for the benchmarks.
  static int LiveCount();
  // Decodes the pictures of those that are still only files, side by side, so that a frame that needs several large
  // sheets at once waits for the slowest rather than for all in turn; each is sent to the card as soon as it is ready.
  static void DecodeAll(std::span<const Texture* const> textures);
  // Not decoded, nor on the card.
  bool IsOnlyAFile() const { return handle == 0 && bytes.empty() && !file.empty(); }

  // The pack's path of the picture it is read from; empty for one made in memory.
  const std::string& File() const { return file; }
  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return {width, height}; }
  // Of its pixels, in main memory or on the card.
  int64_t MemoryBytes() const { return int64_t{width} * height * BytesPerPixel(); }

  // Replaces a block. The bytes are in the texture's own format, top row first; stride 0 means tightly packed rows.
  void Write(int x, int y, int blockWidth, int blockHeight, const uint8_t* bytes, int stride = 0);
  void Write(int x, int y, const Bitmap& block);
  // A number that no other texture has had and that each Write gives anew: the same revision is the same picture. A
  // render texture's changes as it is drawn into are not counted.
  uint64_t Revision() const { return revision; }
  // From main memory, so not for render textures. Outside the texture, the nearest edge pixel.
  Color32 PixelAt(int x, int y) const;
  virtual Bitmap Read() const;
  // Frees the graphics card's copy, which comes back by itself when the texture is next drawn.
  virtual void Unload();
  // For the renderer: makes this the current texture, uploading what has changed.
  virtual void Bind() const;
  // For the drawing lists: a sprite of it is drawn with texels this many pixels across on their shorter side, or 0
  // when that is not known.
  void DrawnWithTexels(float pixels) const {
    if (!(pixels > 0 && pixels < SmallestWholeTexel)) isShownWhole = true;
  }
  // On the card from its first halved copy down: nothing since it was loaded has drawn it large enough to sample its
  // full picture.
  bool IsHalvedOnCard() const { return isHalved; }

  std::string Name;
  TextureFilter Filter = TextureFilter::Smooth;  // these three are read when it is first drawn
  TextureWrap Wrap = TextureWrap::Clamp;
  int Mipmaps = 0;  // halved copies, for art that is shown far smaller than it was drawn
  // The middle of a patch of plain white, where there is one: plain fills may be drawn from here among the sprites.
  std::optional<Vec2> BlankUv;

 protected:
  void CreateOnCard() const;
  // How many levels the card holds of it whole: the full picture and its halved copies.
  int Levels() const;

  mutable unsigned handle = 0;

 private:
  int BytesPerPixel() const { return format == TextureFormat::Rgba ? 4 : 1; }
  std::vector<uint8_t>& Bytes() const;
  // Fills the bytes from this PNG, or leaves them empty when it is damaged or not of the texture's size.
  void DecodeFile(std::string_view png) const;
  // The card's form of the bytes of a picture from a file.
  void Premultiply() const;
  void SetSampling() const;
  // Whether the card may hold it from its first halved copy down, a quarter of its memory: a page from a file with
  // halved copies that has been drawn, through a whole frame, only where a halved copy is sampled. With the shaders'
  // bias of -0.75 the full picture is chosen for texels down to 2^-1.25 pixels (0.42) across; the software renderer,
  // which measures a turned sprite's scale by the largest step of one texture coordinate along one axis of the screen,
  // may take its texels for up to 1.41 times their size, and so choose the full picture for texels down to 0.30 pixels.
  // A fifth of a pixel leaves room for rounding. A smooth page alone, as a sharp one's full picture is magnified
  // otherwise than its halved copies are shrunk; nor one with a blank patch, which fills sample at any size; and of
  // even width and height, so that each halved copy keeps its size.
  bool MayBeHalved() const;
  // Copies the halved copies into a texture of half the size, where each is sampled at the same texture coordinates
  // as before and so gives the same pixels, and lets the full one go.
  void Halve() const;
  static constexpr float SmallestWholeTexel = 0.2f;

  int width;
  int height;
  uint64_t revision;
  TextureFormat format = TextureFormat::Rgba;
  std::string file;
  mutable std::vector<uint8_t> bytes;
  mutable bool isPremultiplied = false;  // decoded ahead for the card, so not the picture's own colours
  mutable int staleFrom = 0;             // the rows that the card has not seen
  mutable int staleTo = 0;
  mutable int uploadFrame = 0;        // the clock's frame in which it was last sent to the card whole
  mutable bool isShownWhole = false;  // drawn, since it was loaded, where its full picture may be sampled
  mutable bool isHalved = false;
};
