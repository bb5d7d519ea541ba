#pragma once

#include "engine/render/Texture.h"

// A texture that a camera draws into: the minimap, a character preview. Transparent until then.
class RenderTexture : public Texture {
 public:
  // Drawing is ordered by sorting alone, so the depth bits are only remembered.
  RenderTexture(std::string name, int width, int height, int depthBits = 0);
  ~RenderTexture() override;

  Bitmap Read() const override;
  // A copy that later drawing does not change, with its alpha dropped.
  Shared<Texture> Snapshot() const;
  void Unload() override;
  void Bind() const override;
  // For the renderer: sends drawing here.
  void BindAsTarget() const;

  const int DepthBits;

 private:
  void Create() const;

  mutable unsigned framebuffer = 0;
};
