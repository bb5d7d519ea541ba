/*
 * Keeps a JSON object of texts in memory and stores it whole, as one file, through Profile. Set
 * marks the object as changed, Flush clears the mark once a write has succeeded, and Load and
 * Unload bracket the time a profile is open.
 */
#include "engine/storage/Preferences.h"

#include "engine/Core.h"
#include "engine/storage/Profile.h"

namespace {

Json Values = Json::Object();
bool HasChanges = false;
std::error_code Failure;

Json ParseStore(const std::string& text) {
  Json store = Json::Parse(text);
  if (!store.IsObject()) store.Reject("expected an object");
  for (const auto& [key, value] : store.Members()) {
    if (!value.IsText()) value.Reject("expected a text");
  }
  return store;
}

}  // namespace

namespace Preferences {

std::string Get(std::string_view key) { return Values[key].ToText(); }

void Set(std::string_view key, std::string value) {
  // An equal value leaves the mark alone, so setting it again causes no write.
  if (const Json* old = Values.Find(key); old && old->AsText() == value) return;
  Values.Set(key, std::move(value));
  HasChanges = true;
}

std::error_code FlushFailure() { return Failure; }

bool Flush() {
  if (!HasChanges) return true;
  // The store is texts alone, so its size is known before it is written; a save holds a megabyte of them.
  size_t size = 2;
  // Six is four quotes, a colon and a comma, so "a" with "b" counts 8. Escapes can need more, and
  // then the text grows.
  for (const auto& [key, value] : Values.Members()) size += key.size() + value.AsText().size() + 6;
  std::string text;
  text.reserve(size);
  Values.DumpTo(text);
  HasChanges = !Profile::Write(FileName, text, &Failure);
  return !HasChanges;
}

void Load() {
  Values = Json::Object();
  HasChanges = false;
  Failure.clear();
  try {
    // ParseStore throws before the assignment, so a bad file leaves Values empty.
    if (const std::optional<std::string> text = Profile::Read(FileName)) Values = ParseStore(*text);
  } catch (const std::runtime_error& error) {
    Log::Warning("{0} is unreadable ({1}) and is kept as {2}", FileName, error.what(), Profile::SetAside(FileName));
  }
}

void Unload() {
  Flush();
  Values = Json::Object();
  HasChanges = false;
}

}  // namespace Preferences
