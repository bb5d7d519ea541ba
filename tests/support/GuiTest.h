/*
 * Builds a live canvas from a YAML list of widgets and finds its nodes by name. Show must come
 * before the lookups, which all start from Root.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/gui/GuiCanvas.h"
#include "packer/Pack.h"
#include "support/EngineTest.h"

// A canvas whose widgets a test writes in YAML.
class GuiTest : public EngineTest {
 protected:
  void Show(const std::string& children) {
    Json tree = Json::Object({{"GuiCanvas", Json::Object()}, {"children", ParseYaml(children, "test")}});
    Root = Templates::Build(tree, "Canvas")->Instantiate();
    Step();
  }

  Ref<SceneNode> Node(std::string_view name) const { return Root->FindDescendant(name); }
  template <class T>
  Ref<T> The(std::string_view name) const {
    return Node(name)->Get<T>();
  }
  Rect2 OnScreen(std::string_view name) const { return The<GuiRect>(name)->ScreenBounds(); }

  Ref<SceneNode> Root;
};

// GoogleTest finds this overload and prints rectangles as JSON when an expectation fails.
inline void PrintTo(const Rect2& rect, std::ostream* out) { *out << ToJson(rect).Dump(); }
