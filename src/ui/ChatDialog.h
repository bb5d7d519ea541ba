#pragma once

#include <optional>

#include "engine/anim/Tween.h"
#include "ui/BaseDialog.h"

class BaseChar;
class GuiImage;
class GuiLabel;
class GuiLayout;

// What a page of a bubble shows: the speech mark, a line, or a picture.
NAMED_ENUM(eChatDialogType, None, Text, Image);

// One page of a speech bubble.
struct ChatDialogData {
  static ChatDialogData Create(eChatDialogType type, std::string value, float scale,
                               std::optional<Rgba> color = std::nullopt);
  static ChatDialogData CreateNone() { return Create(eChatDialogType::None, {}, 1); }
  static ChatDialogData CreateText(std::string value) { return Create(eChatDialogType::Text, std::move(value), 1); }
  static ChatDialogData CreateImage(std::string value, float scale, std::optional<Rgba> color = std::nullopt) {
    return Create(eChatDialogType::Image, std::move(value), scale, color);
  }
  static std::vector<ChatDialogData> CreateTextList(const std::vector<std::string>& values);

  eChatDialogType Type = eChatDialogType::Text;
  std::string Value;  // the text, or the name of the sprite
  float Scale = 1;    // of a picture
  Rgba Color = Rgba::White;
};

// A line that a character's picture says after a pause.
struct ChatMsgData {
  static ChatMsgData Create(std::string charImage, std::string stringID, float delay) {
    return {std::move(charImage), std::move(stringID), delay};
  }

  std::string CharImage;
  std::string StringID;  // a text key
  float Delay = 0;       // seconds
};

struct ChatData {};

// A speech bubble beside a character. It pops in, stays a moment and shrinks away, page by page. A character has at
// most one: a new line replaces the old.
class ChatDialog : public BaseDialog {
 public:
  static void Describe(Schema<ChatDialog>& schema);

  static void Play(Ref<BaseChar> c, ChatDialogData buildData, Vec3 offset);
  static void Play(Ref<BaseChar> c, std::vector<ChatDialogData> buildDatas, Vec3 offset);
  static Ref<ChatDialog> Create(Ref<SceneNode> owner, std::vector<ChatDialogData> buildDatas, Vec3 offset);

  void Play(std::vector<ChatDialogData> buildDatas);
  // Beside the speaker, towards the way its scale points.
  void Adjust();
  void Init() override;
  void Show(Vec2 size, float toScale);
  void Close(float delay, ::Callback<> callback);
  void OnNext();
  void CloseForce();
  void OnUpdate() override;
  void UpdatePos() override;
  void RemovePooly() override;
  bool IsLeft() const;
  bool IsTop() const;
  Rect2 Outline() const;

  // Every bubble alive, oldest first.
  static PerRun<std::vector<Ref<ChatDialog>>> List;

  Ref<GuiImage> Bg;
  Ref<GuiLabel> ContentsText;
  Ref<GuiImage> ContentsImage;
  Ref<GuiLayout> Layout;
  Ref<SceneNode> Tail_TL, Tail_TR, Tail_BL, Tail_BR;
  bool IsBuild = false;  // a page waits to be built on the next frame
  std::deque<ChatDialogData> Datas;
  float Duration = 3;  // seconds that the page stays

 private:
  void Build();
  void StopTweens();
  void RiseOverPlates();

  Tween ScaleTween;
};
