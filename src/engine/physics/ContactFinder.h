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
  // Takes note of what the shape's node hears, once its tag and passivity are settled.
  void Listen(const TriggerShape& shape);
  void Step();

  // Whether a contact between the two could reach a hook that acts on it.
  static bool MayMeet(const TriggerShape& a, const TriggerShape& b) {
    return Hearing{a.OwnTag, a.HeardTags}.MayMeet({b.OwnTag, b.HeardTags});
  }
  // Where the shape is filed.
  ShapeIndex& HomeOf(const TriggerShape& shape) { return ShelfOf(shape).Shapes; }
  // Every index of triggers, for a cast.
  template <class Visit>
  void ForEachIndex(Visit visit) {
    for (const std::unique_ptr<Shelf>& shelf : Shelves) visit(shelf->Shapes);
  }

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
  // The classes of tags that a trigger, or any of those ever filed in an index, has and hears.
  struct Hearing {
    bool MayMeet(const Hearing& other) const { return (Heard & other.Tags) != 0 || (other.Heard & Tags) != 0; }

    uint64_t Tags = 0;
    uint64_t Heard = 0;
  };
  // The triggers of one class of tag, passive or not, so that a search asks only the indexes that hold something it
  // could meet: a hit box, which hears shots alone, never reads the feet that crowd round it.
  struct Shelf {
    bool Passive = false;
    Hearing Kind;  // the shelf's tag, and what any shape ever filed on it hears
    ShapeIndex Shapes;
  };

  // The indexes that a search for what meets a trigger of one kind asks, in the order of the shelves, kept for the
  // few kinds that move: working them out for each trigger read every shelf.
  struct Asking {
    bool IsFor(const TriggerShape& shape) const {
      return IsKept && Passive == shape.Passive && Kind.Tags == shape.OwnTag && Kind.Heard == shape.HeardTags;
    }

    bool IsKept = false;
    bool Passive = false;
    Hearing Kind;
    std::vector<ShapeIndex*> Indexes;
  };
  static constexpr size_t AskingSlots = 64;

  Shelf& ShelfOf(const TriggerShape& shape);
  const std::vector<ShapeIndex*>& IndexesToAsk(const TriggerShape& shape);
  const std::vector<ShapeIndex*>& Ask(Asking& asking, const TriggerShape& shape);
  void ForgetAskings();

  // Against the clock as the step began: nothing in it moves the clock.
  bool IsArmed(const TriggerShape& shape) const { return Now > shape.EnabledAt; }
  static bool IsToHandle(const TriggerShape& shape, const TriggerShape& other);

  void FindPartings(TriggerShape& shape);
  void FindMeetings(TriggerShape& shape);
  void EndSweep(TriggerShape& shape);
  void Part(const Contact& contact);
  void Meet(const Contact& contact);
  void Tell(const Party& listener, const Party& other, Hook hook);

  ActiveList<TriggerShape> Moved;
  std::vector<std::unique_ptr<Shelf>> Shelves;  // in the order of their first use
  std::array<Asking, AskingSlots> Askings;      // by kind; forgotten whenever a shelf is added or hears more
  float Now = 0;
  std::vector<CollisionShape*> Candidates;
  std::vector<Contact> Partings;
  std::vector<Contact> Meetings;
  std::vector<Ref<Component>> Audience;
};
