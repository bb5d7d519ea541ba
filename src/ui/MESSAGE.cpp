/*
 * Forwards each call to the one UIWindowMessage, looked up afresh every time, so nothing is kept
 * here. The shorter Show overloads fill in what the caller left out and end in the longest.
 */
#include "ui/MESSAGE.h"

#include "ui/notices/UIWindowMessage.h"

namespace {

Ref<UIWindowMessage> Box() { return UIWindowManager::Find<UIWindowMessage>(); }

}  // namespace

bool MESSAGE::IsShow() { return Box()->IsShow(); }

// Show(OK, "Saved") passes on an empty title, then an empty value, before it reaches the box.
void MESSAGE::Show(eMessageType type, const std::string& msg, CallbackDelegate callback) {
  Show(type, "", msg, std::move(callback));
}

void MESSAGE::Show(eMessageType type, const std::string& title, const std::string& msg, CallbackDelegate callback) {
  Show(type, title, msg, "", std::move(callback));
}

void MESSAGE::Show(eMessageType type, const std::string& title, const std::string& msg, const FormatArg& value,
                   CallbackDelegate callback) {
  // The box receives the value as text, whatever type the caller gave.
  Box()->ShowMsg(type, title, msg, FormatValue(value), std::move(callback));
}

void MESSAGE::ShowCounter(eMessageType type, const std::string& title, const std::string& msg, int cur, int max,
                          CallbackCountDelegate callbackCount) {
  Box()->ShowCounter(type, title, msg, cur, max, std::move(callbackCount));
}

void MESSAGE::UpdateContent(std::function<std::string()> getContent) { Box()->UpdateContent(std::move(getContent)); }
