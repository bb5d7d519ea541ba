/*
 * A dialog tied to an owner node, showing a current-to-maximum ratio as a bar.
 */
#pragma once

#include "ui/BaseDialog.h"

class GuiImage;

// A bar under a gate.
class GateDialog : public BaseDialog {
 public:
  static void Describe(Schema<GateDialog>& schema);

  // Null when the spawn yields no dialog.
  static Ref<GateDialog> Create(Ref<SceneNode> owner);
  void SetValue(float cur, float max);

  Ref<GuiImage> Bar;
};
