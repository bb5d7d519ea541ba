/*
 * Keeps one entry for each event type that has happened. Check searches by type alone and appends
 * only when it finds none, so the first DialogueID stays and a later call with another one returns
 * false.
 */
#include "player/story/UserEvent.h"

#include "player/save/Records.h"

void UserEventData::Describe(Schema<UserEventData>& schema) { FIELDS(Type, DialogueID); }

Shared<UserEventData> UserEventData::Create(eEventType type, const std::string& dialogueID) {
  return MakeShared<UserEventData>(type, dialogueID);
}

void UserEvent::Describe(Schema<UserEvent>& schema) { FIELDS(Datas); }

bool UserEvent::Check(eEventType type, const std::string& dialogueID) {
  if (IsDone(type)) return false;
  Datas.push_back(UserEventData::Create(type, dialogueID));
  return true;
}

bool UserEvent::IsDone(eEventType type) const {
  Shared<UserEventData> data;
  return TryGetData(type, data);
}

// When nothing is found, `data` is emptied and does not keep its former value.
bool UserEvent::TryGetData(eEventType type, Shared<UserEventData>& data) const {
  data = Records::First(Datas, [=](const UserEventData& event) { return event.Type == type; });
  return static_cast<bool>(data);
}
