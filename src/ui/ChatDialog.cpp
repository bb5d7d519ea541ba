#include "ui/ChatDialog.h"

void ChatDialog::Play(Ref<BaseChar>, ChatDialogData, Vec3) { NotBuilt(); }
