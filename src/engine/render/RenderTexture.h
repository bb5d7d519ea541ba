#pragma once

#include "engine/render/Texture.h"

// A texture that a camera draws into: the minimap, a character preview. Transparent until then.
class RenderTexture : public Texture {
 public:
  // Drawing is ordered by sorting alone, so the depth bits are only remembered.
  RenderTexture(std::string name, int width, int height, int depthBits = 0);
  ~RenderTexture() override;

  Bitmap Read() const override;
  // As it looks over black.
  Bitmap ReadOpaque() const;
  // An opaque copy that later drawing does not change. Camera::Render first makes sure that it is up to date.
  Shared<Texture> Snapshot() const;
  void Unload() override;
  void Bind() const override;
  // For the renderer: sends drawing here.
  void BindAsTarget() const;

  const int DepthBits;

 private:
  void Create() const;
  Bitmap ReadPremultiplied() const;

  mutable unsigned framebuffer = 0;
};
