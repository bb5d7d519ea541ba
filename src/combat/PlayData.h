#pragma once

#include "foundation/DontDestroy.h"

class CharManager;
class FireData;

// The values that hold for the squad as a whole, kept from scene to scene.
class PlayData : public DontDestroy<PlayData> {
 public:
  struct SquadValue {
    SquadValue();

    void Init();
    int InvenSlotRemain() const;
    // Of those carried; the storage does not count.
    int GrenadeCur() const;
    int GrenadeRemain() const;

    int InvenSlotMax = 0;
    int GrenadeMax = 0;
    // The chances, 0 to 1, that a gathered material, or gathered food or drink, counts double.
    float MaterialDrop = 0;
    float FoodDrop = 0;
    float RecoveryRate = 0;      // The share taken off the time to eat or drink.
    float MinimapDiscovery = 0;  // The share added to the distance at which fog lifts.
    Shared<FireData> GrenadeFireData;
  };

  static Shared<SquadValue> SquadInst() { return Inst()->Squad; }

  // Builds the grenade's firing set-up, once the tables are loaded.
  void Init() { Squad->Init(); }
  void UpdateSquadValue(Ref<CharManager> mgr);

  Shared<SquadValue> Squad = MakeShared<SquadValue>();
};
