#pragma once

#include "foundation/DontDestroy.h"

class BaseChar;
class UserBuff;

// Runs the saved buffs, from items, meals and the bed. Each is owned by one squad member, or by the whole squad.
class BuffManager : public DontDestroy<BuffManager> {
 public:
  // Renews the owner's buff of that type, or with no type that of the same id, or else adds one.
  Shared<UserBuff> AddBuff(const std::string& charID, bool isSquad, const std::string& buffID,
                           const std::string& buffTypeID, float duration, float val1, float val2, float val3);
  // Restarts the saved buffs once the squad stands in a new zone.
  void Refresh();
  void EndBuff(Shared<UserBuff> data);
  void RemoveAllBuff(const std::string& charID);
  // The squad's unsaved buffs too.
  void RemoveAllBuff();
  // Refreshes the stats and the buff icons of that character, or of all for "Team".
  void UpdateOwner(const std::string& owner);
  void PlayBuffEffect(Ref<BaseChar> c, Shared<UserBuff> data);

 private:
  Routine RunBuff(Shared<UserBuff> data);
};
