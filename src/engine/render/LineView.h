#pragma once

#include "engine/render/Drawable.h"

// A line through points, whose width and colour blend from its start to its end.
class LineView : public Drawable {
 public:
  static void Describe(Schema<LineView>& schema);

  void Draw(DrawList& list) override;

  std::vector<Vec3> Points;
  bool InWorldSpace = true;  // otherwise the points are in the node's space
  bool Loop = false;
  Rgba StartColor{1, 1, 1, 1};
  Rgba EndColor{1, 1, 1, 1};
  float StartWidth = 0.05f;  // world units, whatever the node's scale
  float EndWidth = 0.05f;
};
