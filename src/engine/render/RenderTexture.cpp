/*
 * Pairs a texture with a framebuffer that is made along with it on the first bind, so an unused
 * one costs nothing on the card. Read and ReadOpaque both start from the premultiplied pixels and
 * differ only in how they settle alpha.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

RenderTexture::RenderTexture(std::string name, int width, int height, int depthBits)
    : Texture(width, height), DepthBits(depthBits) {
  Name = std::move(name);
}

RenderTexture::~RenderTexture() { RenderTexture::Unload(); }

void RenderTexture::Create() const {
  CreateOnCard();
  // This can happen in the middle of drawing to another target, which must not notice.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("The render texture {0} ({1} x {2}) could not be made", Name, Width(), Height());
  }
  // The scissor box limits glClear too, so a clip left on by the interrupted drawing would leave
  // texels outside it uncleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (wasClipping) glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void RenderTexture::Bind() const {
  if (handle == 0) Create();
  glBindTexture(GL_TEXTURE_2D, handle);
}

void RenderTexture::BindAsTarget() const {
  if (handle == 0) Create();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void RenderTexture::Unload() {
  if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
  framebuffer = 0;
  Texture::Unload();
}

Bitmap RenderTexture::ReadPremultiplied() const {
  Bitmap bitmap(Width(), Height());
  // Nothing has been drawn yet, so the bitmap goes back as constructed and no card memory is
  // taken.
  if (handle == 0) return bitmap;
  BindAsTarget();
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
  return bitmap;
}

Bitmap RenderTexture::Read() const {
  Bitmap bitmap = ReadPremultiplied();
  for (Color32& pixel : bitmap.Pixels) {
    // Zero alpha would divide by zero, and full alpha leaves the channels as they are.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127; one of 130 would give 258, so it
    // is capped.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
  }
  return bitmap;
}

Bitmap RenderTexture::ReadOpaque() const {
  Bitmap bitmap = ReadPremultiplied();
  // Premultiplied colour is already the colour over black, so only alpha has to change.
  for (Color32& pixel : bitmap.Pixels) pixel.a = 255;
  return bitmap;
}

Shared<Texture> RenderTexture::Snapshot() const { return MakeShared<Texture>(ReadOpaque()); }
