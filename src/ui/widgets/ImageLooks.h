#pragma once

#include "engine/gui/GuiImage.h"
#include "foundation/Singleton.h"

enum class eLanguage;

// Small components that change how the image of their node looks.

class UIGrayScale : public Component {
 public:
  static void Describe(Schema<UIGrayScale>& schema);
  void UpdateGrayScale(float value);
  void WhenCreated() override { UpdateGrayScale(Value); }

  float Value = 1;
};

// Its shape in one flat colour.
class UIOnlyColor : public Component {
 public:
  static void Describe(Schema<UIOnlyColor>& schema);
  void UpdateOnlyColor();
  void WhenCreated() override { UpdateOnlyColor(); }

  Rgba Value;
};

// The sprite "<Key>_<code of the player's language>", or that of the default language.
class UILanguageSprite : public Component {
 public:
  static void Describe(Schema<UILanguageSprite>& schema);
  void UpdateSprite();
  void WhenCreated() override { UpdateSprite(); }

  std::string Key;
  eLanguage DefLanguage{};
};

// Lets touches through where the image is nearly clear.
class AlphaHitImage : public Component {
 public:
  static void Describe(Schema<AlphaHitImage>& schema);
  void WhenStarted() override;

  float AlphaHitTestMinimumThreshold = 0.1f;
};

enum class UIMaterialType { DisableColor };

// The materials that the scene's widgets share.
class UIMaterialUtil : public Singleton<UIMaterialUtil> {
 public:
  // Empty until the instance has started.
  static Shared<Material> Get(UIMaterialType type) { return Inst()->Materials.Get(type); }
  void CreateMaterials() { CreateUIColor(); }

 private:
  void OnStart() override { CreateUIColor(); }
  void CreateUIColor();

  OrderedMap<UIMaterialType, Shared<Material>> Materials;
};
