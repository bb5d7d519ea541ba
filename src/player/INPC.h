#pragma once

#include "engine/Core.h"

struct NPCActionInfo;

// Whatever the leader can talk to. It is implemented by components: to keep one, keep its Ref<Component>.
class INPC {
 public:
  virtual std::string GetNPCID() const = 0;
  // What talking to it does now; empty for nothing.
  virtual Shared<const NPCActionInfo> GetNPCActionData() const = 0;
  // A dialogue that the talk began has ended well.
  virtual void EndInteraction() = 0;

 protected:
  ~INPC() = default;
};
