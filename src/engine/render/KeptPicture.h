#pragma once

#include "engine/render/DrawList.h"

// A part of an overlay that is painted once into a picture kept on the card, and then drawn from it at a texel a
// pixel for as long as it would paint the same: a frame of buttons that otherwise samples its mipmapped sprites,
// several layers deep, at every frame. What it would paint is filled anew each frame and compared with the frame
// before, every corner, index, texture, texture revision, shader and clip of it, so any change under it (a sprite, a
// colour, a fade, a size, a place, a text, a child come or gone) is drawn as it is at once; what lasts two frames is
// kept. A part that reads a render texture, whose pixels change unseen, is never kept.
//
// The pictures share one transparent texture, each in a room of its own that lies whole pixels away from its place on
// the screen, so that its pixels are painted as they would be there; colours are premultiplied, so the picture painted
// over the screen is what its parts painted one by one would be (but for a step of 255 where they round apart). A part
// for which no room is left is painted as usual.
class KeptPicture {
 public:
  KeptPicture() = default;
  KeptPicture(const KeptPicture&) = delete;
  KeptPicture& operator=(const KeptPicture&) = delete;
  ~KeptPicture();

  // Empties the list of what it paints, to be filled as `outer` would be from now on.
  DrawList& Begin(const DrawList& outer);
  // Once it is filled: adds the kept picture to `outer` and returns true, or returns false when what was filled must be
  // added to `outer` as usual.
  bool DrawInto(DrawList& outer);
  // Gives up its picture and its room, as when it is no longer drawn.
  void Forget();
  // Where its picture is in the shared texture, in its pixels from the bottom left; none while it is not kept.
  const std::optional<Rect2>& Room() const { return room; }

  // For the renderer, once the overlays have filled their lists and before they are sent: paints the pictures that
  // DrawInto has promised since. The target must be set again afterwards.
  static void PaintPromised();
  // How many pictures have been painted since start-up.
  static int PaintCount();
  // False draws every part as usual: for comparisons.
  static bool IsOn;
  // How many frames in a row a part must paint the same before it is kept: one that changes every other frame would
  // cost a painting of its picture for each frame that it is drawn from it.
  static constexpr int Steady = 2;

 private:
  struct BatchKey {
    const Texture* Texture = nullptr;
    uint64_t Revision = 0;
    ::Shader Shader = ::Shader::Default;
    float GrayscaleAmount = 0;
    std::optional<Rect2> Clip;
    bool IsOpaque = false, IsUntinted = false, IsOnFirstLevel = false;
    uint32_t FirstIndex = 0, IndexCount = 0;
    bool operator==(const BatchKey&) const = default;
  };

  bool IsAsBefore();

  DrawList content;
  // What it painted the frame before.
  std::vector<Vertex> lastVertices;
  std::vector<uint32_t> lastIndices;
  std::vector<BatchKey> lastBatches;
  std::optional<Rect2> place;  // on the screen, in whole pixels, while it holds the picture or is promised it
  std::optional<Rect2> room;
  int sharedGeneration = -1;
  int steadyFrames = 0;  // how many times in a row it has painted the same
};
