#pragma once

#include "packer/sound/Workbench.h"

// How one effect is made, with every recipe that it uses filled in. docs/sound.md describes the source form.
struct Recipe {
  using Book = std::map<std::string, Json>;

  // One layer, or a mix of them.
  struct Layer {
    std::string Synth;
    std::vector<Layer> Layers;
    std::string Effects;
    float Pitch = 1;
    float Gain = 0;
    std::vector<float> Starts{0};
  };

  // The clips that the book's entry stands for: itself, or its numbered variants. Throws JsonError.
  static std::vector<Recipe> Read(const std::string& name, const Book& book);

  // Everything that the sound depends on.
  std::string Fingerprint() const;
  Wave Render(const Workbench& bench) const;

  std::string Name;
  Layer Sound;
  float Level = 0;
  std::optional<float> CrossFade;
};
