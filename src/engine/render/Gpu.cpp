#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/system/Display.h"

namespace {

// A corner outside the target by no more than rounding is put on its edge. A sprite meant to end at the view's edge
// often ends a few units in the last place beyond it, as world units are seldom whole in binary, and a software
// rasteriser clips every triangle with a corner outside the target, sending each part of a draw that holds one through
// a far slower way. 2^-20 of the half target is far below the rasteriser's grid of subpixels, so what it fills is what
// it used to cut at the edge.
constexpr const char* VertexSource = R"(#version 300 es
#define OnTheEdge 0.00000095367431640625
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat3x2 uToTarget;
out vec2 uv;
out vec4 color;
void main() {
  vec2 place = uToTarget * vec3(aPosition, 1.0);
  vec2 edge = clamp(place, -1.0, 1.0);
  gl_Position = vec4(mix(place, edge, lessThan(abs(place - edge), vec2(OnTheEdge))), 0.0, 1.0);
  uv = aUv;
  color = aColor;
})";

constexpr const char* FragmentHead = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 color;
uniform sampler2D uTexture;
uniform float uGrayscale;
out vec4 pixel;
void main() {
)";

// Each program reads one texture and never branches: a software rasteriser pays for every sampler and both sides of a
// branch at every pixel, while a further draw call costs it microseconds. All colours are premultiplied.
// The bias picks the sharper of two mipmaps.
// An untinted batch's colour is white throughout, and leaving it out spares the interpolation of four channels and a
// multiplication at each pixel. A batch on the first level needs no bias either.
enum Program {
  Textured,
  Untinted,
  Plain,
  Grayscale,
  OnlyColor,
  TexturedOnFirstLevel,
  UntintedOnFirstLevel,
  ProgramCount
};
constexpr const char* FragmentBodies[ProgramCount] = {
    "pixel = texture(uTexture, uv, -0.75) * color;",
    "pixel = texture(uTexture, uv, -0.75);",
    "pixel = color;",
    R"(vec4 c = texture(uTexture, uv, -0.75) * color;
       pixel = vec4(mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), uGrayscale), c.a);)",
    "pixel = texture(uTexture, uv, -0.75).a * color;",
    "pixel = texture(uTexture, uv) * color;",
    "pixel = texture(uTexture, uv);",
};

struct LinkedProgram {
  GLuint Handle = 0;
  GLint ToTarget = -1;
  GLint Grayscale = -1;
};

// These belong to the context, which lasts as long as the process.
LinkedProgram programs[ProgramCount];
GLuint firstLevelSamplers[2];  // smooth, without mipmaps: for each way of wrapping
GLuint buffers[2];
Vec2 targetSize;
bool targetIsTexture = false;

void Attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

const LinkedProgram& Linked(Program which) {
  LinkedProgram& program = programs[which];
  if (program.Handle != 0) return program;
  const GLuint handle = glCreateProgram();
  Attach(handle, GL_VERTEX_SHADER, VertexSource);
  Attach(handle, GL_FRAGMENT_SHADER, std::string(FragmentHead) + FragmentBodies[which] + "}");
  glLinkProgram(handle);
  GLint isLinked = 0;
  glGetProgramiv(handle, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char why[200] = "";
    glGetProgramInfoLog(handle, sizeof why, nullptr, why);
    throw std::runtime_error(std::string("The graphics driver rejected a shader: ") + why);
  }
  return program = {handle, glGetUniformLocation(handle, "uToTarget"), glGetUniformLocation(handle, "uGrayscale")};
}

// Whether the batch is sampled from its texture's full picture alone, as its mipmaps would never be chosen: always for
// a texture without mipmaps, and for one smooth at every scale on its first level.
bool OnFirstLevel(const DrawList::Batch& batch) {
  return batch.Texture->Mipmaps == 0 || (batch.IsOnFirstLevel && batch.Texture->Filter == TextureFilter::Smooth);
}

Program ProgramFor(const DrawList::Batch& batch) {
  switch (batch.Shader) {
    case Shader::Grayscale:
      return Grayscale;
    case Shader::OnlyColor:
      return OnlyColor;
    default:
      if (batch.Texture == &Texture::White()) return Plain;
      if (OnFirstLevel(batch)) return batch.IsUntinted ? UntintedOnFirstLevel : TexturedOnFirstLevel;
      return batch.IsUntinted ? Untinted : Textured;
  }
}

void Upload(const DrawList& list) {
  if (buffers[0] == 0) {
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color));
  }
  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
}

// The texture's own sampling or, for a batch on its first level where the texture has mipmaps, the same without them.
void BindSampler(const DrawList::Batch& batch) {
  if (batch.Texture->Mipmaps == 0 || !OnFirstLevel(batch)) return glBindSampler(0, 0);
  const TextureWrap wrap = batch.Texture->Wrap;
  GLuint& sampler = firstLevelSamplers[wrap == TextureWrap::Clamp ? 0 : 1];
  if (sampler == 0) {
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum which : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glSamplerParameteri(sampler, which, wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    }
  }
  glBindSampler(0, sampler);
}

void SetClip(const std::optional<Rect2>& clip, const Affine& toTarget) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const Rect2 square = toTarget.Around(*clip);
  const auto inPixels = [](Vec2 point) {
    const Vec2 pixel = (glm::clamp(point, -1.0f, 1.0f) + 1.0f) / 2.0f * targetSize;
    return Vec2i(Math::RoundToInt(pixel.x), Math::RoundToInt(pixel.y));
  };
  const Vec2i min = inPixels(square.Min()), size = inPixels(square.Max()) - min;
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
}

// A texture's first row is its top, and the window's its bottom.
Affine ToTarget(const Affine& view) { return Affine({1, 0}, {0, targetIsTexture ? -1 : 1}, {}) * view.Inverse(); }

void SetBlend(Gpu::Blend blend) {
  if (blend == Gpu::Blend::Replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  if (blend == Gpu::Blend::Over) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Gpu::Blend::Multiply) glBlendFunc(GL_DST_COLOR, GL_ZERO);
}

}  // namespace

namespace Gpu {

void SetTarget(const RenderTexture* target) {
  Display::RequireContext();
  if (target) {
    target->BindAsTarget();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  targetIsTexture = target != nullptr;
  targetSize = target ? target->Size() : Screen::Size();
  glViewport(0, 0, static_cast<GLsizei>(targetSize.x), static_cast<GLsizei>(targetSize.y));
  glDisable(GL_DITHER);
}

void Clear(Rgba color) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Clear(Rgba color, const Rect2& part, const Affine& view) {
  SetClip(part, ToTarget(view));
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Draw(const DrawList& list, const Affine& view, Blend blend) {
  if (list.Batches().empty()) return;
  const Affine toTarget = ToTarget(view);
  const float matrix[] = {toTarget.X.x, toTarget.X.y, toTarget.Y.x, toTarget.Y.y, toTarget.Origin.x, toTarget.Origin.y};
  Upload(list);
  std::optional<Gpu::Blend> currentBlend;
  const LinkedProgram* current = nullptr;
  for (const DrawList::Batch& batch : list.Batches()) {
    // Blending what covers fully over the picture changes nothing, and costs a read of every pixel behind it.
    const Gpu::Blend batchBlend = batch.IsOpaque && blend == Gpu::Blend::Over ? Gpu::Blend::Replace : blend;
    if (std::exchange(currentBlend, batchBlend) != batchBlend) SetBlend(batchBlend);
    const LinkedProgram& program = Linked(ProgramFor(batch));
    if (std::exchange(current, &program) != &program) {
      glUseProgram(program.Handle);
      glUniformMatrix3x2fv(program.ToTarget, 1, GL_FALSE, matrix);
    }
    if (batch.Shader == Shader::Grayscale) glUniform1f(program.Grayscale, batch.GrayscaleAmount);
    batch.Texture->Bind();
    BindSampler(batch);
    SetClip(batch.Clip, toTarget);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.FirstIndex * sizeof(uint32_t)));
  }
}

void Finish() { glFinish(); }

}  // namespace Gpu
