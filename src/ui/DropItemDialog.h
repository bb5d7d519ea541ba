#pragma once

#include "ui/BaseDialog.h"

class DropItemBox;
class GuiImage;
class GuiLabel;

// The name of what lies in an item box, with a mark for what the squad lost.
class DropItemDialog : public BaseDialog {
 public:
  static void Describe(Schema<DropItemDialog>& schema);

  // Hidden until the box has landed.
  static Ref<DropItemDialog> Create(Ref<DropItemBox> item);
  void Set(Ref<DropItemBox> item);
  void UpdateName();
  void UpdateIcon();
  // Over its box, or clear of the plates, the figures and the other boxes' names there (see FieldPlates).
  void UpdatePos() override;
  // Hidden while the screen's edge cuts it, as a monster's plate is: a box left behind by the side shows no "fle".
  bool HidesWhereCut() const override { return true; }

  Ref<GuiLabel> Name;
  Ref<GuiImage> Icon_Def, Icon_Lost;
  Ref<DropItemBox> Item;
};
