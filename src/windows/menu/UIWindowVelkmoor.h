#pragma once

#include "ui/framework/UIWindow.h"

// Leads to the store pages of the maker's other games. The window table does not list it, so nothing opens it.
class UIWindowVelkmoor : public UIWindow {
 public:
  static void Describe(Schema<UIWindowVelkmoor>& schema);
  void Open(const std::string& id);
  // Each game's id in this platform's store.
  const std::string& AppID_QX4N() const { return AOS_APP_ID_QX4N; }
  const std::string& AppID_QX4M() const { return AOS_APP_ID_QX4M; }
  const std::string& AppID_ORRENFALL() const { return AOS_APP_ID_ORRENFALL; }
  const std::string& AppID_TASPERIN() const { return AOS_APP_ID_TASPERIN; }

 private:
  void OnQX4N() { Open(AppID_QX4N()); }
  void OnQX4M() { Open(AppID_QX4M()); }
  void OnOrrenfall() { Open(AppID_ORRENFALL()); }
  void OnTasperin() { Open(AppID_TASPERIN()); }

  std::string AOS_APP_ID_QX4N, AOS_APP_ID_QX4M, AOS_APP_ID_ORRENFALL, AOS_APP_ID_TASPERIN;
};
