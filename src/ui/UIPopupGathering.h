#pragma once

#include "ui/framework/BaseUI.h"

class GatheringObject;
class GuiScroll;
class UIItemGathering;

// The loot list of an opened gathering object: a row for each thing in it, and a button that takes all that fits.
// The popup grows with its rows up to the height its template allows, past which the list scrolls.
class UIPopupGathering : public BaseUI {
 public:
  static void Describe(Schema<UIPopupGathering>& schema);

  // The open popup stays as it is.
  static Ref<UIPopupGathering> Show(Ref<GatheringObject> obj, ::Callback<> onClose);
  void Set(Ref<GatheringObject> obj);
  void OnPickUpAll();
  void RemoveItems(int index);
  void RemovePooly() override;

  static PerRun<Ref<UIPopupGathering>> Inst;

  Ref<SceneNode> ItemNode;
  Ref<GuiScroll> List;
  Ref<GatheringObject> LinkedObj;
  std::vector<Ref<UIItemGathering>> Items;
  ::Callback<> OnClose;

 private:
  void FitToRows();
};
