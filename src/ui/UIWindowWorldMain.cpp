#include "ui/UIWindowWorldMain.h"

Ref<UIWindowWorldMain> UIWindowWorldMain::Inst() {
  NotBuilt();
  return {};
}
