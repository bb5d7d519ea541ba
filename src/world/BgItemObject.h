#pragma once

#include "world/BgItem.h"

class BgActionCollider;
class ObjectCollider;

// Scenery that stands on the ground: furniture, rocks, wrecks, trees. It may stop bullets, and a few of them stir when
// someone brushes past.
class BgItemObject : public BgItem {
 public:
  static void Describe(Schema<BgItemObject>& schema);

  using BgItem::Init;
  void Init(Shared<const MapItemInfo> data, Vec3 pos, float scale) override;
  void LoadData(Shared<const MapItemInfo> data) override;
  void SetAnim(Shared<const MapItemInfo> data) override;
  void ClearAttach() override;
  void UpdateBlock();
  void UpdateSorting();
  // The clip "action", once, when it has one.
  void Action();
  // Half seen, for a frame; it must be asked again each frame to stay so.
  void StartAlphaMode();
  void EndAlphaMode();

  void WhenEnabled() override;

  bool IsAlphaMode = false;
  Ref<BgActionCollider> ActionCollider;
  std::vector<Ref<ObjectCollider>> Cols;

 private:
  Routine Fade(float from, float to);
  Routine EndNextFrame();
};
