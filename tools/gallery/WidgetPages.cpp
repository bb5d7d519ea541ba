/*
 * Shoots the gallery's own templates and a column of world text in rising sizes, each page under
 * its own camera.
 */
#include "engine/render/Screen.h"
#include "engine/text/WorldText.h"
#include "gallery/Gallery.h"

GALLERY_PAGE(Kit) {
  gallery.AddCamera();
  Templates::Instantiate("Gallery/Kit");
  gallery.Shoot();
  Screen::SetSize(2000, 900);
  gallery.Shoot("Wide");
}

GALLERY_PAGE(Scripts) {
  gallery.AddCamera();
  Templates::Instantiate("Gallery/Scripts");
  gallery.Shoot();
}

GALLERY_PAGE(WorldText) {
  gallery.AddCamera();
  float y = 3;
  for (const float size : {1.5f, 2.0f, 3.0f, 4.0f, 6.0f, 12.0f}) {
    const Ref<WorldText> text = SceneNode::Create("Text")->Add<WorldText>();
    text->Text = "128 <color=#FFF26B>HEADSHOT!</color> 명중";
    text->FontSize = size;
    text->Outline = size / 10;
    // Drops by 0.17 of the line's own size before placing it: 1.5 lands at 2.745, then 2.0 at
    // 2.405.
    text->GetNode().SetPosition({0, y -= size * 0.17f, 0});
  }
  gallery.Shoot();
}
