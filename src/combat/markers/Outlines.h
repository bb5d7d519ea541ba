#pragma once

class LineView;

// A closed outline, drawn by the line on its own node.
class ClosedOutline : public Component {
 public:
  Ref<LineView> Line() const;
  void SetColor(Rgba c);
  void SetWidth(float width);
  float A() const;
  void SetAlpha(float alpha);
};

class Circle : public ClosedOutline {
 public:
  // `resolution` + 1 points, of which the last repeats the first.
  static std::vector<Vec3> CreateCircle(float radius, Vec3 center, int resolution);
  void Set(float radius, Vec3 center, int resolution);
};

class Ellipse : public ClosedOutline {
 public:
  // Of half-axes `a` and `b`, turned by `theta` degrees.
  static std::vector<Vec3> CreateEllipse(float a, float b, Vec3 center, float theta, int resolution);
  void Set(float a, float b, Vec3 center, float theta, int resolution);
};
