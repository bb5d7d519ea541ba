#pragma once

#include "engine/Core.h"

struct CloudUser {
  std::string Id;
  std::string DisplayName;
};

// The game's backend: sign-in, a database that is one JSON tree, callable functions and analytics.
namespace CloudService {

// Whether the backend is available.
void Start(Callback<bool> done);

// With a code from the games service.
void SignIn(std::string authCode, Callback<bool> done);
const std::optional<CloudUser>& CurrentUser();

// A path is names joined by "/". A user reaches only "<any root>/<their id>" and what lies below it.
// A node that does not exist reads as an empty text.
void Read(std::string path, Callback<bool, std::string> done);
// Replaces the node, or deletes it when there is no text.
void Write(std::string path, std::optional<std::string> rawJson, Callback<bool> done);

void Call(std::string function, Json arguments, Callback<bool, Json> done);

void LogEvent(std::string_view name, Json parameters);

}  // namespace CloudService
