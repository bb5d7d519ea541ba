#pragma once

#include "data/items/OptionData.h"
#include "engine/Core.h"

class BaseChar;
class PlayEffect;
struct BuffInfo;

// A timed set of up to three stat bonuses or penalties. It counts down on the world's clock, so a night slept through
// counts too. Characters carry plain ones; the save holds UserBuffs.
class BuffData : public SharesItself<BuffData> {
 public:
  static void Describe(Schema<BuffData>& schema) { FIELDS(ID, TypeID, RemainTime, Value1, Value2, Value3, DotDmg); }
  static Shared<BuffData> Create(std::string id, std::string typeID, float duration, float val1, float val2,
                                 float val3);
  virtual ~BuffData() = default;

  // Looks up the row, and starts counting from now.
  void Init();
  void UpdateTime();
  float DeltaTime() const;
  // Takes off the time that has passed since it last counted.
  void Update();
  bool Valid() const { return RemainTime > 0; }
  bool IsSameTypeID(std::string_view typeID) const { return TypeID == typeID; }

  // 0 once the time is over.
  float GetValue(eOptionType optionType) const;
  std::vector<OptionData> GetOptions() const;

  void SetChange(std::string id, std::string typeID);
  void SetValue(float duration, float val1, float val2, float val3);
  Shared<BuffData> SetDot(int dotDmg);

  // The row's looping effect and its tint.
  void ShowOn(Ref<BaseChar> bearer);
  void SoundOn(Ref<BaseChar> bearer) const;
  // Ends its routine and its effects.
  void StopPlaying();

  std::string ID;
  std::string TypeID;    // buffs of one type replace each other
  float RemainTime = 0;  // seconds
  float Value1 = 0, Value2 = 0, Value3 = 0;
  int DotDmg = 0;  // at each tick; a saved buff deals none
  float LastUpdateTime = 0;
  Shared<const BuffInfo> Data;
  RoutineHandle Play;
  std::vector<LifeRef<PlayEffect>> Effects;  // one for each bearer
};
