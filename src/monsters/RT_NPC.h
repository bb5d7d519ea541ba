/*
 * Joins the skeleton body of NPCAnim to the preview interface, which reads the figure and its ID
 * from here.
 */
#pragma once

#include "combat/previews/ICharRT.h"
#include "monsters/NPCAnim.h"

// The preview of a base-camp NPC.
class RT_NPC : public NPCAnim, public ICharRT {
 public:
  static void Describe(Schema<RT_NPC>& schema);

  void Load(Shared<const NPCInfo> row, int grade, int index);

  Ref<SceneNode> GetSceneObject() const override { return NodeRef(); }
  std::string GetCharID() const override;
  float PlayOnce(std::string_view) override { return 0; }
  bool HasFigure() const override { return static_cast<bool>(Anim); }
  void Remove() override;
  // Replaces NPCAnim's EachFrame, so a preview plays no timed reactions.
  void EachFrame() override { IgnorePause(Anim); }

  Shared<const NPCInfo> Data;
};
