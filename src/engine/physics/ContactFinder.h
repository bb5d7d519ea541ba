#pragma once

#include "engine/physics/ShapeIndex.h"
#include "engine/physics/TriggerShape.h"

// Works out, once a physics step, which triggers have met or parted, and tells them. Only those that have moved are
// looked at. Game code uses TriggerWorld.
class ContactFinder {
 public:
  static ContactFinder& Get();

  void MarkMoved(TriggerShape& shape) { Moved.Add(shape, shape.MovedSlot); }
  void Forget(TriggerShape& shape);
  void Step();

  ShapeIndex SeekingShapes;
  ShapeIndex PassiveShapes;

 private:
  // One side of a contact as it was found. A hook may disable or re-arm it before the contact is delivered.
  struct Party {
    bool IsPresent() const { return Shape && Shape->IsActiveAndEnabled() && Shape->Serial() == Serial; }

    Ref<TriggerShape> Shape;
    uint64_t Serial = 0;
  };
  struct Contact {
    static Contact Between(TriggerShape& a, TriggerShape& b, float time);
    bool operator<(const Contact& other) const;

    Party Older;
    Party Newer;
    int Moment = 0;
    int Priority = 0;
  };
  using Hook = void (Component::*)(Ref<TriggerShape>);

  static bool IsArmed(const TriggerShape& shape);
  static bool IsToHandle(const TriggerShape& shape, const TriggerShape& other);

  void FindPartings(TriggerShape& shape);
  void FindMeetings(TriggerShape& shape);
  void EndSweep(TriggerShape& shape);
  void Part(const Contact& contact);
  void Meet(const Contact& contact);
  void Tell(const Party& listener, const Party& other, Hook hook);

  ActiveList<TriggerShape> Moved;
  std::vector<CollisionShape*> Candidates;
  std::vector<Contact> Partings;
  std::vector<Contact> Meetings;
  std::vector<Ref<Component>> Audience;
};
