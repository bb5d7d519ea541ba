#pragma once

// The saved state of one NPC.
class UserNPC {
 public:
  int Grade = 0;  // 0 is broken
};
