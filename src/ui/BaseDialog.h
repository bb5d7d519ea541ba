#pragma once

// A small pooled widget that stands on the screen over one world object.
class BaseDialog : public Component {
 public:
  void SetActive(bool active);
  void SetOffset(Vec3 offset);
  void RemovePooly();
};
