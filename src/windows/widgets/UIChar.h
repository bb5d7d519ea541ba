#pragma once

#include "combat/previews/ICharRT.h"

class GuiRawImage;
class Texture;

// A character's portrait: the picture of one of the previews. The template "UI/Portrait" is one.
class UIChar : public Component {
 public:
  static void Describe(Schema<UIChar>& schema);

  // The character's shared preview, which stays the manager's. With `isUpdate` it keeps moving.
  void SetPublic(const std::string& charID, bool isUpdate);
  // A preview made for this widget alone, which the next Set or ResetRT removes.
  void Set(Ref<ICharRT> charRT);
  void SetTex(Shared<Texture> texture);
  void ResetRT();
  // Stops the preview from drawing.
  void DisableRT();
  // Whether the picture shows somebody, or stays empty.
  bool HasFigure() const { return CharRT && CharRT->HasFigure(); }
  // The clip's length in seconds; 0 without a preview.
  float PlayOnce(std::string_view clip) { return CharRT ? CharRT->PlayOnce(clip) : 0; }

  Ref<GuiRawImage> Img;
  Ref<ICharRT> CharRT;

 private:
  void ShowPreview();
  Routine ShowOnceDrawn();
  void WhenDisabled() override;
};
