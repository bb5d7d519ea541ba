#include "windows/shop/UIWindowShop.h"

void UIWindowShop::UpdateShop() {
  NotBuilt();
}
