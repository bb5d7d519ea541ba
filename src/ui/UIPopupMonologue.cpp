#include "ui/UIPopupMonologue.h"

void UIPopupMonologue::Show(const std::string&, const std::vector<std::string>&, float, bool,
                            const std::vector<std::string>&) {
  NotBuilt();
}
