#pragma once

#include "ui/BaseDialog.h"

class Gate;
class GuiImage;
class GuiLabel;

// The name of the zone that a zone's edge leads to, on a plate over its mark, with an arrow pointing the way out: the
// chevrons alone read as decoration, and a player who steps on them should know beforehand where they go. A way that
// the story still holds shut shows a padlock beside the name.
class GateNameDialog : public BaseDialog {
 public:
  static void Describe(Schema<GateNameDialog>& schema);

  // None for a gate that is not a zone's edge, or that leads to no named zone.
  static Ref<GateNameDialog> Create(Ref<Gate> gate);
  // The zone's name that a zone's edge to that map shows; empty when the map is no zone.
  static std::string NameOf(const std::string& mapID);
  void Set(Ref<Gate> gate);
  void OnUpdate() override;
  // Over the mark, unless the HUD covers that place: then on towards the middle of the screen until clear of it, so
  // that an edge whose mark lies under the stick or the buttons is still found on the screen. Where the squad's
  // figures or plates stand there, it goes to the nearest place beside them, for the squad stands in the middle.
  void UpdatePos() override;
  void Remove() override;

  Ref<GuiLabel> Name;
  Ref<GuiImage> Arrow, Lock;
  Ref<Gate> Owner_Gate;
  uint32_t GateLife = 0;  // the gate's turn out of its pool, which a gate of the next map does not share

 private:
  // The nearest place to `box`, within `inside` and off the HUD, that hides none of the squad and lies under no timed
  // bar; `way` is the way in from the mark towards the middle of the screen.
  Rect2 ClearOfSquad(const Rect2& box, Vec2 way, const Rect2& inside);
  int Side = -1;  // of the ways tried, the one it last took off the squad, tried first at each distance
};
