#pragma once

#include "engine/Core.h"

// Questions about this frame's touches. Positions are screen pixels from the bottom left.
class TouchUtil {
 public:
  // The first touch that began in this frame.
  static bool GetCur(Vec2& touchPos, int& fingerId);
  // The first that began in this frame inside the rectangle, left and bottom edges included.
  static bool GetCur(const Rect2& touchRect, Vec2& touchPos, int& fingerId);
  // Of the touch at that place in the list; infinity when there is none.
  static Vec2 GetTouchPos(int touchID);
  // Of the finger with that id; infinity when it is not down.
  static Vec2 GetFingerPos(int fingerId);
};
