#include "ui/NOTICE.h"

void NOTICE::Fail(const std::string&, bool) { NotBuilt(); }
