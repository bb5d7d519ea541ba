#pragma once

#include "foundation/Singleton.h"

class TitleBG;

// The "Spec" scene: the choice of graphics level at the first start, over the still title.
class SpecMain : public Singleton<SpecMain> {
 public:
  static void Describe(Schema<SpecMain>& schema);

 private:
  void OnStart() override;

  Ref<TitleBG> MyTitle;
};
