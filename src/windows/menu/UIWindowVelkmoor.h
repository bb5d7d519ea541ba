#pragma once

#include "ui/framework/UIWindow.h"

// Leads to the store pages of the maker's other games. The window table does not list it, so nothing opens it.
class UIWindowVelkmoor : public UIWindow {
 public:
  static void Describe(Schema<UIWindowVelkmoor>& schema);
  void Open(const std::string& id);

 private:
  void OnQX4N() { Open(AOS_APP_ID_QX4N); }
  void OnQX4M() { Open(AOS_APP_ID_QX4M); }
  void OnOrrenfall() { Open(AOS_APP_ID_ORRENFALL); }
  void OnTasperin() { Open(AOS_APP_ID_TASPERIN); }

  std::string AOS_APP_ID_QX4N, AOS_APP_ID_QX4M, AOS_APP_ID_ORRENFALL, AOS_APP_ID_TASPERIN;
};
