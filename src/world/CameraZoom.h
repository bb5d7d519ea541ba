#pragma once

#include "engine/anim/Tween.h"
#include "foundation/Singleton.h"

class Camera;

// Fits the main camera's view to the squad's range, and to screens narrower than 16:9.
class CameraZoom : public Singleton<CameraZoom> {
 public:
  static void Describe(Schema<CameraZoom>& schema);

  // `range` is in hundredths of a world unit. Without `doPlay` the view changes at once.
  static void Play(float range, bool doPlay);
  static float GetRatio();
  float GetMin() const { return Min * GetRatio(); }
  float GetMax() const { return Max * GetRatio(); }
  float Range() const { return GetMax() - GetMin(); }
  // The size that a range gives.
  float SizeFor(float range) const;

  void EachFrame() override;

  Ref<Camera> Cam;
  float Min = 4, Max = 6.3f;  // sizes at a 16:9 screen
  Tween Actor;
  int LastScreenW = 0, LastScreenH = 0;

 private:
  void PlayOn(float range, bool doPlay);
};

// A camera that the player drags by touch over a fixed backdrop.
class CameraTouchMove : public Singleton<CameraTouchMove> {
 public:
  static void Describe(Schema<CameraTouchMove>& schema);

  void ResetCamera();
  void SetUpdate(bool isUpdate) { IsUpdate = isUpdate; }
  void InitMinMax();
  Vec3 CheckMinMax(Vec3 target) const;
  void UpdatePosition();

  void WhenStarted() override { ResetCamera(); }
  void EachFrame() override;

  float xSmooth = 5;
  Vec3 StartPos, Offset;
  Vec3 Min, Max;
  bool IsUpdate = true;
  bool IsTouch = false;
  Vec3 TouchStartPos;
};
