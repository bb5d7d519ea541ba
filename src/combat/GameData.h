#pragma once

#include "data/Enums.h"
#include "engine/core/KeyCurve.h"
#include "foundation/Singleton.h"

struct Material;

// The world's tuning that is a shape or a look, not a number for a table. All of it is set on the template.
class GameData : public Singleton<GameData> {
 public:
  struct TracerData {
    static void Describe(Schema<TracerData>& schema);

    eTracerType Type = eTracerType::None;
    Shared<Material> Mat;
    Rgba Color;
  };

  static void Describe(Schema<GameData>& schema);

  // Empty for a type that leaves no trail.
  Shared<const TracerData> GetTracer(eTracerType type) const;
  Rgba GetTracerColor(eTracerType type) const;

  float TileSizeRate = 1;
  // Each is read from 0 to 1 over the length of the move.
  KeyCurve CurveDash;
  KeyCurve CurveKnockback;
  KeyCurve CurveGrenadeMove;
  KeyCurve CurveDashAtk;
  KeyCurve CurveThrowMove;
  std::vector<Shared<TracerData>> TracerDatas;
};
