/*
 * Hands a store id to StoreHelper. The ids are schema fields, not constants, and each touch
 * operation passes its own.
 */
#include "windows/menu/UIWindowVelkmoor.h"

#include "player/online/VersionChecker.h"

REGISTER_COMPONENT(UIWindowVelkmoor);

void UIWindowVelkmoor::Describe(Schema<UIWindowVelkmoor>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(AOS_APP_ID_QX4N, AOS_APP_ID_QX4M, AOS_APP_ID_ORRENFALL, AOS_APP_ID_TASPERIN);
  OPERATIONS(OnQX4N, OnQX4M, OnOrrenfall, OnTasperin);
}

void UIWindowVelkmoor::Open(const std::string& id) { StoreHelper::OpenStore(id); }
