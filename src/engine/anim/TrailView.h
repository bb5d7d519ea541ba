#pragma once

#include "engine/render/Drawable.h"

// A ribbon along the path that its node has just taken. It starts empty whenever it is enabled.
class TrailView : public Drawable {
 public:
  static void Describe(Schema<TrailView>& schema);

  // Forgets the path, so that a node that has been put somewhere else draws no streak.
  void Clear() { Points.clear(); }
  int PointCount() const { return static_cast<int>(Points.size()); }

  void AfterFrame() override;
  void Draw(DrawList& list) override;

  float Time = 0.2f;  // scaled seconds for which a point lasts
  Rgba StartColor;    // at the node
  Rgba EndColor = Rgba::White.WithAlpha(0);
  float StartWidth = 0.05f;  // world units
  float EndWidth = 0;
  float MinDistance = 0.05f;  // between points

 protected:
  void WhenEnabled() override;

 private:
  struct Point {
    Vec2 Position;
    float Age = 0;
  };

  std::deque<Point> Points;  // newest first
};
