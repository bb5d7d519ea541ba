#pragma once

#include "engine/Core.h"

// The buttons that a message box offers.
NAMED_ENUM(eMessageType, OKCancel, OK, Cancel, Review, VersionUpdate, LinkShop, ShopBuy, AdsCancel, AdsRepair, UseItem,
           Trash);
NAMED_ENUM(eMessageResultType, OK, Cancel, Ads);

// The way to the message box. The callback runs once, after the box has closed, and may open it again; the back key
// answers Cancel. A new message replaces an open one, whose callback then never runs. An empty title is the default.
struct MESSAGE {
  using CallbackDelegate = Callback<eMessageResultType>;
  using CallbackCountDelegate = Callback<eMessageResultType, int>;

  static bool IsShow();
  static void Show(eMessageType type, const std::string& msg, CallbackDelegate callback = {});
  static void Show(eMessageType type, const std::string& title, const std::string& msg, CallbackDelegate callback);
  // `value` is the amount for AdsRepair, and "<sprite>|<count>" for UseItem.
  static void Show(eMessageType type, const std::string& title, const std::string& msg, const FormatArg& value,
                   CallbackDelegate callback);
  // With a slider from 1 to `max`.
  static void ShowCounter(eMessageType type, const std::string& title, const std::string& msg, int cur, int max,
                          CallbackCountDelegate callbackCount);
  // Makes the open box ask for its text every frame.
  static void UpdateContent(std::function<std::string()> getContent);
};
