#pragma once

#include "engine/Core.h"

// The machine that the game runs on. Without a window nothing here touches the real desktop.
namespace Device {

enum class Network { None, Mobile, Local };

std::string_view AppVersion();
// The user's locale without its encoding, such as "pt_BR"; "en" when none is set.
std::string Language();

// A desktop counts as Local unless the game was started offline.
Network Reachability();
void SetReachability(Network network);

std::string Clipboard();
void SetClipboard(const std::string& text);
// In the user's browser, mail program or store. Any other kind of address is refused with a warning.
void OpenAddress(const std::string& address);
// Those opened in this run, oldest first.
const std::vector<std::string>& OpenedAddresses();

// Stops the screen from going to sleep, or lets it again.
void KeepAwake(bool awake);
bool IsKeptAwake();

}  // namespace Device
