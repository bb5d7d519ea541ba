/*
 * Scans the tracer list in order, so the first of two entries with the same type wins, and a type
 * without an entry gives an empty result, which the colour lookup turns into white.
 */
#include "combat/GameData.h"

#include "engine/render/Material.h"

REGISTER_COMPONENT(GameData);

void GameData::TracerData::Describe(Schema<TracerData>& schema) { FIELDS(Type, Mat, Color); }

void GameData::Describe(Schema<GameData>& schema) {
  schema.Inherit<Component>();
  FIELDS(TileSizeRate, CurveDash, CurveKnockback, CurveGrenadeMove, CurveDashAtk, CurveThrowMove, TracerDatas);
}

Shared<const GameData::TracerData> GameData::GetTracer(eTracerType type) const {
  for (const Shared<TracerData>& tracer : TracerDatas) {
    if (tracer->Type == type) return tracer;
  }
  return {};
}

Rgba GameData::GetTracerColor(eTracerType type) const {
  const auto tracer = GetTracer(type);
  return tracer ? tracer->Color : Rgba::White;
}
