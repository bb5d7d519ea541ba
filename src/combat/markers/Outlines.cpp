/*
 * Turns half-axes, a centre and a tilt into a closed list of points and gives it to the LineView
 * on the same node. Circles use the ellipse builder with equal half-axes. Colour is written to
 * both ends of the line, so A and SetAlpha need to read only the start.
 */
#include "combat/markers/Outlines.h"

#include "engine/render/LineView.h"

REGISTER_COMPONENT(Circle);
REGISTER_COMPONENT(Ellipse);

Ref<LineView> ClosedOutline::Line() const { return GetNode().Get<LineView>(); }

void ClosedOutline::SetColor(Rgba c) {
  LineView& line = *Line();
  line.StartColor = line.EndColor = c;
}

void ClosedOutline::SetWidth(float width) {
  LineView& line = *Line();
  line.StartWidth = line.EndWidth = width;
}

float ClosedOutline::A() const { return Line()->StartColor.a; }

void ClosedOutline::SetAlpha(float alpha) { SetColor(Line()->StartColor.WithAlpha(alpha)); }

std::vector<Vec3> Circle::CreateCircle(float radius, Vec3 center, int resolution) {
  return Ellipse::CreateEllipse(radius, radius, center, 0, resolution);
}

void Circle::Set(float radius, Vec3 center, int resolution) {
  Line()->Points = CreateCircle(radius, center, resolution);
}

std::vector<Vec3> Ellipse::CreateEllipse(float a, float b, Vec3 center, float theta, int resolution) {
  const Quat turn = Math::TurnZ(theta);
  std::vector<Vec3> points;
  for (int i = 0; i < resolution; ++i) {
    // The stretch by `a` and `b` comes before the turn, so `theta` tilts the finished ellipse. A
    // resolution of 4 takes directions 0, 90, 180 and 270.
    points.push_back(center + turn * ToVec3(Math::DirectionAt(360.0f * i / resolution) * Vec2(a, b)));
  }
  // A resolution of 0 or less leaves no first point to repeat.
  if (!points.empty()) points.push_back(points.front());
  return points;
}

void Ellipse::Set(float a, float b, Vec3 center, float theta, int resolution) {
  Line()->Points = CreateEllipse(a, b, center, theta, resolution);
}
