#pragma once

#include <string>

// Whoever can speak in a dialogue: a character or an NPC. It is not a component, so to keep one, keep the
// speaker's Ref<Component> and ask that for this.
class IChar {
 public:
  virtual std::string GetName() const = 0;

 protected:
  ~IChar() = default;
};
