#pragma once

#include "ui/framework/UIWindow.h"
#include "windows/story/PagedText.h"

class GuiImage;
class GuiScroll;
class IChar;
class UIChar;
class UIItemDialogueMenu;
struct DialogueInfo;
struct DialogueSelectData;
enum class eFunction;

// One speech of a conversation: the speaker, the text page by page, and then a tap to go on or a menu of choices.
// MissionManager::ShowDialogue is the way to it.
class UIWindowDialogue : public UIWindow {
 public:
  static void Describe(Schema<UIWindowDialogue>& schema);
  // Plays a conversation at the bottom of the screen, with nobody spoken to, and ends when it closes.
  static Routine Converse(std::string dialogueID);

  using UIWindow::Show;
  // `endCallback` hears, at the close, whether the conversation had reached its end.
  void Show(IChar* owner, const std::string& npcID, Shared<const DialogueInfo> data, bool bottom,
            Callback<bool> endCallback);
  void Close() override;
  bool IsEnd() const;

  void OnNext();
  void OnFunction(eFunction function);
  void OnDialogue(const std::string& dialogueID);

 private:
  IChar* Speaker() const;
  void UpdateChar();
  void UpdateContents();
  void UpdateMenu();
  void PlayContents();
  void StopTyping();
  void ShowMenu();
  void DisableRT();

  Ref<GuiImage> Main;
  Ref<GuiRect> Bg, TextBox;
  Ref<UIChar> CharImg, CharImgBack, CharImgFront;
  Ref<GuiLabel> CharName, Contents;
  Ref<SceneNode> Next, MenuNode, Caller;
  Ref<GuiScroll> MenuRect;
  int MaxLine = 3;

  LifeRef<Component> Owner;
  std::string NPCID;
  Shared<const DialogueInfo> Data;
  PagedText Lines;
  std::vector<Ref<UIItemDialogueMenu>> MenuItems;
  Callback<bool> EndCallback;
  bool Bottom = false;
};
