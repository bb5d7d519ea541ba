/*
 * Keeps a short history of where the node has been: each frame ages the points, drops expired ones
 * from the back and adds the current position at the front. Drawing turns that history into a
 * ribbon, blending width and colour from newest to oldest.
 */
#include "engine/anim/TrailView.h"

#include "engine/render/Texture.h"

REGISTER_COMPONENT(TrailView);

void TrailView::Describe(Schema<TrailView>& schema) {
  schema.Inherit<Drawable>();
  schema.Order(1000);  // after whatever moves the node
  FIELDS(Time, StartColor, EndColor, StartWidth, EndWidth, MinDistance);
}

void TrailView::WhenEnabled() {
  Drawable::WhenEnabled();
  Clear();
}

void TrailView::AfterFrame() {
  for (Point& point : Points) point.Age += Clock::Delta();
  while (!Points.empty() && Points.back().Age > Time) Points.pop_back();
  const Vec2 here = GetNode().Position();
  // A resting node adds nothing until its last point expires.
  if (Points.empty() || Math::Distance(Points.front().Position, here) >= MinDistance) Points.push_front({here});
}

void TrailView::Draw(DrawList& list) {
  if (Points.size() < 2) return;
  std::vector<DrawList::RibbonPoint> ribbon;
  ribbon.reserve(Points.size());
  for (const Point& point : Points) {
    // The ribbon's size is the index of the point being added: five points give 0, 0.25, 0.5, 0.75
    // and 1.
    const float t = static_cast<float>(ribbon.size()) / static_cast<float>(Points.size() - 1);
    ribbon.push_back({point.Position, Math::Blend(StartWidth, EndWidth, t), Math::Blend(StartColor, EndColor, t)});
  }
  list.AddRibbon(Material && Material->MainTexture ? *Material->MainTexture : Texture::White(), ribbon);
}
