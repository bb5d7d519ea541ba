#pragma once

#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "support/GuiProbe.h"

// A test of the real game, started as the program starts it. It acts by touches on what is really visible.
class GameTest : public EngineTest {
 protected:
  // Starts in "Load", and stops at the graphics window of a first start, or else on the title.
  void Launch();
  // From a fresh start to the invitation to touch, picking a graphics level if it is asked for.
  void LaunchToTitle();
  // From the title into the field, past the opening, and on until the first map has been entered.
  void EnterWorld();
  // Each steps until it is so, and throws if that takes too long.
  void WaitForScene(std::string_view name);
  void WaitForText(std::string_view text, double realSeconds = 10);
  // No visible label is cut off, lacks a glyph or shows a raw text key.
  static void ExpectCleanTexts();
};
