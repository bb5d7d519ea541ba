#pragma once

#include <optional>

#include "engine/anim/Tween.h"
#include "ui/framework/BaseUI.h"

class GuiGroup;
class GuiImage;
class GuiLabel;
class UIChar;

// A speaker's portrait, and a line typed out beside it, over the field. Lines queue up behind the one shown. It runs
// on real time; while a window covers the field, the line waits hidden.
class UIPopupMonologue : public BaseUI {
 public:
  struct Data {
    static Data Create(std::string charID, std::string text, float duration, bool warning) {
      return {std::move(charID), std::move(text), duration, warning};
    }

    std::string CharID;
    std::string Text;    // its places already filled
    float Duration = 0;  // the least the line stands, from its start; a long line stands until it has been read
    bool Warning = false;
  };

  static void Describe(Schema<UIPopupMonologue>& schema);

  static void Show(const std::string& charID, const std::string& text, float duration, bool warning,
                   const std::vector<std::string>& args);
  static void Show(const std::string& charID, const std::vector<std::string>& textList, float duration, bool warning,
                   const std::vector<std::string>& args);
  // False for the line that is shown now, by the same speaker.
  bool Confirm(const std::string& charID, const std::string& text) const;
  void Play(Data data);
  void Play(const std::string& charID, const std::string& text, bool warning);
  void SetLine(int line);
  void OnNext();
  void PlayNext();

  void AfterFrame() override;

  static PerRun<Ref<UIPopupMonologue>> Inst;

  Ref<UIChar> Char;
  Ref<GuiImage> Bg;
  Ref<GuiLabel> Contents;
  Ref<GuiGroup> Group;
  Ref<SceneNode> WarningTween;
  float EndTime = 0;  // real seconds
  bool IsUpdate = false;
  std::deque<Data> Datas;
  std::optional<Data> CurData;

 private:
  Tween Fade, Typing;
};
