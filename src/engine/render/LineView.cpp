/*
 * Turns the points into a ribbon in world space, with width and colour blended along it.
 */
#include "engine/render/LineView.h"

#include "engine/render/Texture.h"

REGISTER_COMPONENT(LineView);

void LineView::Describe(Schema<LineView>& schema) {
  schema.Inherit<Drawable>();
  FIELDS(Points, InWorldSpace, Loop, StartColor, EndColor, StartWidth, EndWidth);
}

void LineView::Draw(DrawList& list) {
  if (Points.size() < 2) return;
  std::vector<DrawList::RibbonPoint> ribbon;
  for (const Vec3& point : Points) {
    // Goes by the point's index, not by distance: three points get 0, 0.5 and 1. The return above
    // keeps the divisor from being zero.
    const float along = static_cast<float>(ribbon.size()) / static_cast<float>(Points.size() - 1);
    ribbon.push_back({InWorldSpace ? point : GetNode().PointToWorld(point), Math::Blend(StartWidth, EndWidth, along),
                      Math::Blend(StartColor, EndColor, along)});
  }
  list.AddRibbon(Material && Material->MainTexture ? *Material->MainTexture : Texture::White(), ribbon, Loop);
}
