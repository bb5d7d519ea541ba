/*
 * Paints the node's unit square in one colour, and adds nothing when its alpha is zero.
 */
#include "engine/render/FillView.h"

#include "engine/render/Texture.h"

REGISTER_COMPONENT(FillView);

void FillView::Describe(Schema<FillView>& schema) {
  schema.Inherit<Drawable>();
  FIELDS(Color);
}

void FillView::Draw(DrawList& list) {
  if (Color.a > 0) list.AddRect(Texture::White(), Placement(), Square, {}, Color);
}
