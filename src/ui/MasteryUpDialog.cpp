#include "ui/MasteryUpDialog.h"

Ref<MasteryUpDialog> MasteryUpDialog::Create(Ref<BaseChar>, const std::string&) {
  NotBuilt();
  return {};
}
