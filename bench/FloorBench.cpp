#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include "BenchEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"

// The same picture drawn by the engine and by the least that OpenGL ES needs for it: the floor under the engine's cost
// of drawing. Two layers of a 1024 x 1024 texture over the whole 1280 x 720 screen, then 2,000 sprites of 32 x 32
// pixels cut from it, all blended.
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kArt = 1024;
constexpr int kCell = 32;
constexpr int kSprites = 2000;
constexpr int kRounds = 24;
constexpr int kFramesARound = 15;

// A picture in screen pixels from the bottom left, and the part of the texture it shows (top left, bottom right).
struct Quad {
  Rect2 Pixels;
  UvRect Uv;
};

// Discs on a see-through ground, a colour for each cell: every pixel blends.
Bitmap Art() {
  Bitmap art(kArt, kArt);
  for (int y = 0; y < kArt; ++y) {
    for (int x = 0; x < kArt; ++x) {
      const int cell = y / kCell * (kArt / kCell) + x / kCell;
      const Vec2 fromMiddle = Vec2(x % kCell, y % kCell) + 0.5f - kCell / 2.0f;
      const float coverage = std::clamp(14.5f - glm::length(fromMiddle), 0.0f, 1.0f);
      const auto channel = [cell](int turn) { return static_cast<uint8_t>(64 + (cell * turn) % 192); };
      art.At(x, y) = {channel(7), channel(13), channel(29), static_cast<uint8_t>(72 + 183 * coverage)};
    }
  }
  return art;
}

std::vector<Quad> Scene() {
  std::vector<Quad> quads(2, {{0, 0, kWidth, kHeight}, {}});
  std::mt19937 chance(24);
  std::uniform_int_distribution<int> across(0, kWidth - kCell), up(0, kHeight - kCell);
  constexpr int cells = kArt / kCell;
  for (int i = 0; i < kSprites; ++i) {
    const Vec2 cell(i % (cells * cells) % cells, i % (cells * cells) / cells);
    const Rect2 pixels{static_cast<float>(across(chance)), static_cast<float>(up(chance)), kCell, kCell};
    constexpr float share = static_cast<float>(kCell) / kArt;  // of the texture, for a cell
    quads.push_back({pixels, {cell * share, (cell + 1.0f) * share}});
  }
  return quads;
}

// The scene as the game would make it: a camera that sees the screen at a pixel a texel, and a sprite view for each
// picture, in painting order.
void MakeEngineScene(const std::vector<Quad>& quads) {
  const Shared<Texture> art = MakeShared<Texture>(Art());
  const Ref<SceneNode> eye = SceneNode::Create("Camera");
  eye->SetPosition({kWidth / 200.0f, kHeight / 200.0f, 0});
  eye->Add<Camera>()->OrthographicSize = kHeight / 200.0f;
  int order = 0;
  for (const Quad& quad : quads) {
    const auto sprite = MakeShared<SpriteDef>();
    sprite->Texture = art;
    sprite->Uv = quad.Uv;
    sprite->Bounds = sprite->UntrimmedBounds = {0, 0, quad.Pixels.width / 100, quad.Pixels.height / 100};
    const Ref<SpriteView> view = SceneNode::Create("Sprite")->Add<SpriteView>();
    view->SetSprite(sprite);
    view->GetNode().SetPosition({quad.Pixels.x / 100, quad.Pixels.y / 100, 0});
    view->SortingOrder = ++order;
  }
}

constexpr const char* FloorVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
out vec2 uv;
void main() {
  gl_Position = vec4(aPosition.x / 640.0 - 1.0, 1.0 - aPosition.y / 360.0, 0.0, 1.0);
  uv = aUv;
})";

constexpr const char* FloorFragmentShader = R"(#version 300 es
precision highp float;
in vec2 uv;
uniform sampler2D uTexture;
out vec4 pixel;
void main() {
  pixel = texture(uTexture, uv);
})";

// The bare program: its own shader, texture, target and vertex buffer, and one draw call a frame. It shares the
// engine's context, so it keeps its vertex layout in an array object of its own and gives back the bindings that the
// engine keeps from frame to frame. Like the engine's target, its texture's first row is the picture's top.
class Floor {
 public:
  explicit Floor(const std::vector<Quad>& quads) {
    for (const Quad& quad : quads) {
      const Vec2 min = quad.Pixels.Min(), max = quad.Pixels.Max();
      const Vec2 uvMin(quad.Uv.TopLeft.x, quad.Uv.BottomRight.y), uvMax(quad.Uv.BottomRight.x, quad.Uv.TopLeft.y);
      const std::array<FloorVertex, 4> corners{
          {{min, uvMin}, {{max.x, min.y}, {uvMax.x, uvMin.y}}, {max, uvMax}, {{min.x, max.y}, {uvMin.x, uvMax.y}}}};
      for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
    }
    program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, FloorVertexShader}, {GL_FRAGMENT_SHADER, FloorFragmentShader}}) {
      const GLuint shader = glCreateShader(kind);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(program, shader);
      glDeleteShader(shader);
    }
    glLinkProgram(program);

    Bitmap art = Art();
    for (Color32& pixel : art.Pixels) pixel = pixel.Premultiplied();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kArt, kArt);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kArt, kArt, GL_RGBA, GL_UNSIGNED_BYTE, art.Pixels.data());
    for (GLenum which : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
      glTexParameteri(GL_TEXTURE_2D, which, GL_LINEAR);
    for (GLenum which : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, which, GL_CLAMP_TO_EDGE);
    }

    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kWidth, kHeight);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

    GLint engineBuffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &engineBuffer);
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex),
                          reinterpret_cast<void*>(offsetof(FloorVertex, Uv)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(engineBuffer));
  }

  // One frame, its vertices sent afresh as a game's would be.
  void Draw() const {
    GLint engineBuffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &engineBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(FloorVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(engineBuffer));
  }

  Bitmap Read() const {
    Bitmap picture(kWidth, kHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
  }

 private:
  struct FloorVertex {
    Vec2 Position;
    Vec2 Uv;
  };
  std::vector<FloorVertex> vertices;
  GLuint program = 0, texture = 0, target = 0, framebuffer = 0, layout = 0, buffer = 0;
};

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Of one way of drawing the frame, each frame's time on the wall, of all threads and of the main thread.
struct Frames {
  std::vector<double> Wall, Processor, MainThread;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Rounds of engine frames and bare frames in turn, on one context, each frame waited for to its last pixel; the
// medians on the wall, and the processor time of all threads (the software renderer's too) a frame.
void SpritesAgainstTheFloor(benchmark::State& state) {
  BenchEngine engine;
  Screen::SetSize(kWidth, kHeight);
  const std::vector<Quad> quads = Scene();
  MakeEngineScene(quads);
  engine.Step(true);  // makes the context and sends the art
  Gpu::Finish();
  const Floor floor(quads);
  floor.Draw();
  Gpu::Finish();

  Frames ours, bare;
  const auto time = [](Frames& frames, const auto& frame) {
    for (int i = 0; i < kFramesARound; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const double processor = Milliseconds(CLOCK_PROCESS_CPUTIME_ID),
                   mainThread = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
      frame();
      Gpu::Finish();
      frames.MainThread.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - mainThread);
      frames.Processor.push_back(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processor);
      frames.Wall.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  };
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      time(ours, [&engine] { engine.Step(true); });
      time(bare, [&floor] { floor.Draw(); });
    }
  }
  // DUSKWARD_FLOOR_PICTURES is the start of two PNG files' names, to see that both drew the same picture.
  if (const char* prefix = std::getenv("DUSKWARD_FLOOR_PICTURES")) {
    if (!Renderer::Screenshot().SavePng(std::string(prefix) + "engine.png") ||
        !floor.Read().SavePng(std::string(prefix) + "floor.png")) {
      Log::Warning("could not write the pictures {0}...", prefix);
    }
  }
  const auto print = [](const char* name, double engineFigure, double floorFigure) {
    std::printf("sprites_%s %.3f ms\n", name, engineFigure);
    std::printf("sprites_floor_%s %.3f ms\n", name, floorFigure);
  };
  print("frame", Median(ours.Wall), Median(bare.Wall));
  print("frame_cpu", Median(ours.Processor), Median(bare.Processor));
  print("frame_main_cpu", Median(ours.MainThread), Median(bare.MainThread));
  std::printf("sprites_over_floor %.3f ratio\n", Median(ours.Wall) / Median(bare.Wall));
  std::printf("sprites_over_floor_cpu %.3f ratio\n", Median(ours.Processor) / Median(bare.Processor));
  std::printf("sprites_draw_calls %d count\n", Renderer::DrawCalls());
  std::fflush(stdout);
}
BENCHMARK(SpritesAgainstTheFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
