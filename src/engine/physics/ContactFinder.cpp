#include "engine/physics/ContactFinder.h"

#include <tuple>

ContactFinder& ContactFinder::Get() {
  static ContactFinder finder;
  return finder;
}

ContactFinder::Contact ContactFinder::Contact::Between(TriggerShape& a, TriggerShape& b, float time) {
  // Times are compared coarsely, so that rounding does not decide what should be a tie.
  constexpr float MomentsPerStep = 1024;
  Contact contact{{&a, a.Serial()}, {&b, b.Serial()}, Math::RoundToInt(time * MomentsPerStep), a.Priority + b.Priority};
  if (a.Serial() > b.Serial()) std::swap(contact.Older, contact.Newer);
  return contact;
}

bool ContactFinder::Contact::operator<(const Contact& other) const {
  const auto rank = [](const Contact& c) { return std::tuple(c.Moment, -c.Priority, c.Older.Serial, c.Newer.Serial); };
  return rank(*this) < rank(other);
}

void ContactFinder::Forget(TriggerShape& shape) {
  Moved.Remove(shape.MovedSlot);
  for (TriggerShape* other : shape.Touching) std::erase(other->Touching, &shape);
  shape.Touching.clear();
}

void ContactFinder::ForgetAskings() {
  for (Asking& asking : Askings) asking.IsKept = false;
}

void ContactFinder::Listen(const TriggerShape& shape) {
  Hearing& kind = ShelfOf(shape).Kind;
  if ((kind.Heard | shape.HeardTags) == kind.Heard) return;
  kind.Heard |= shape.HeardTags;
  ForgetAskings();
}

ContactFinder::Shelf& ContactFinder::ShelfOf(const TriggerShape& shape) {
  for (const std::unique_ptr<Shelf>& shelf : Shelves) {
    if (shelf->Passive == shape.Passive && shelf->Kind.Tags == shape.OwnTag) return *shelf;
  }
  Shelf& shelf = *Shelves.emplace_back(std::make_unique<Shelf>());
  shelf.Passive = shape.Passive;
  shelf.Kind.Tags = shape.OwnTag;
  ForgetAskings();
  return shelf;
}

const std::vector<ShapeIndex*>& ContactFinder::IndexesToAsk(const TriggerShape& shape) {
  uint64_t mix = shape.OwnTag ^ (shape.HeardTags * 0x9E3779B97F4A7C15) ^ shape.Passive;
  mix = (mix ^ (mix >> 31)) * 0xBF58476D1CE4E5B9;
  const size_t home = (mix >> 58) % AskingSlots;
  // Kinds are few and never forgotten one at a time, so each keeps the first free slot from its own on.
  for (size_t probe = 0; probe < AskingSlots; ++probe) {
    Asking& asking = Askings[(home + probe) % AskingSlots];
    if (!asking.IsKept) return Ask(asking, shape);
    if (asking.IsFor(shape)) return asking.Indexes;
  }
  return Ask(Askings[home], shape);
}

const std::vector<ShapeIndex*>& ContactFinder::Ask(Asking& asking, const TriggerShape& shape) {
  asking.IsKept = true;
  asking.Passive = shape.Passive;
  asking.Kind = {shape.OwnTag, shape.HeardTags};
  asking.Indexes.clear();
  // A shelf on which nothing hears this one, nor has a tag that it hears, is not asked at all.
  for (const std::unique_ptr<Shelf>& shelf : Shelves) {
    const bool mayMeet = !(shape.Passive && shelf->Passive) && asking.Kind.MayMeet(shelf->Kind);
    if (mayMeet) asking.Indexes.push_back(&shelf->Shapes);
  }
  return asking.Indexes;
}

void ContactFinder::Step() {
  Partings.clear();
  Meetings.clear();
  Now = Clock::Now();
  // The triggers lie apart, each on lines of its own, which both walks would otherwise wait for one after the other.
  Moved.ForEachAhead<1>(
      12,
      [this](TriggerShape& shape) {
        if (!IsArmed(shape)) return;
        if (!shape.Touching.empty()) FindPartings(shape);
        FindMeetings(shape);
      },
      [](const TriggerShape& shape, int) { shape.PrefetchContacts(); });
  Moved.ForEachAhead<1>(
      12, [this](TriggerShape& shape) { EndSweep(shape); },
      [](const TriggerShape& shape, int) { shape.PrefetchContacts(); });

  // Partings go first: one who steps from a slowing ground onto another stays slowed.
  std::sort(Partings.begin(), Partings.end());
  std::sort(Meetings.begin(), Meetings.end());
  for (const Contact& contact : Partings) Part(contact);
  for (const Contact& contact : Meetings) Meet(contact);
}

// When both have moved, the pair comes up twice.
bool ContactFinder::IsToHandle(const TriggerShape& shape, const TriggerShape& other) {
  return !other.MovedSlot.IsListed() || shape.Serial() < other.Serial();
}

void ContactFinder::FindPartings(TriggerShape& shape) {
  for (TriggerShape* other : shape.Touching) {
    if (IsToHandle(shape, *other) && !shape.WorldForm().Touches(other->WorldForm())) {
      Partings.push_back(Contact::Between(shape, *other, 0));
    }
  }
}

void ContactFinder::FindMeetings(TriggerShape& shape) {
  const Vec2 ownTravel = shape.Travel();
  const Rect2 footprint = shape.FootprintAlong(ownTravel);
  Candidates.clear();
  for (ShapeIndex* index : IndexesToAsk(shape)) index->Query(footprint, Candidates);

  for (CollisionShape* candidate : Candidates) {
    auto& other = static_cast<TriggerShape&>(*candidate);
    if (!MayMeet(shape, other) || !IsToHandle(shape, other) || !IsArmed(other)) continue;
    if (&other.GetNode() == &shape.GetNode()) continue;
    if (std::find(shape.Touching.begin(), shape.Touching.end(), &other) != shape.Touching.end()) continue;
    if (const std::optional<float> time = shape.WorldForm().FirstTouch(other.WorldForm(), ownTravel - other.Travel())) {
      Meetings.push_back(Contact::Between(shape, other, *time));
    }
  }
}

// One that is not armed yet keeps its move for the step in which it is.
void ContactFinder::EndSweep(TriggerShape& shape) {
  if (!IsArmed(shape)) return;
  shape.SweptFrom = shape.Middle();
  Moved.Remove(shape.MovedSlot);
}

void ContactFinder::Part(const Contact& contact) {
  const auto& [a, b] = std::tie(contact.Older, contact.Newer);
  if (!a.IsPresent() || !b.IsPresent()) return;
  std::erase(a.Shape->Touching, b.Shape.Get());
  std::erase(b.Shape->Touching, a.Shape.Get());
  Tell(a, b, &Component::WhenParted);
  Tell(b, a, &Component::WhenParted);
}

void ContactFinder::Meet(const Contact& contact) {
  const auto& [a, b] = std::tie(contact.Older, contact.Newer);
  if (!a.IsPresent() || !b.IsPresent()) return;
  a.Shape->Touching.push_back(b.Shape.Get());
  b.Shape->Touching.push_back(a.Shape.Get());
  // One may have passed right through the other, so the next step must look again even if neither moves.
  MarkMoved(*b.Shape);
  Tell(a, b, &Component::WhenTouched);
  Tell(b, a, &Component::WhenTouched);
}

// A hook may add or remove components, hence the copy.
void ContactFinder::Tell(const Party& listener, const Party& other, Hook hook) {
  if (!listener.IsPresent()) return;
  const std::span<Component* const> parts = listener.Shape->GetNode().PeekComponents();
  Audience.assign(parts.begin(), parts.end());
  for (const Ref<Component>& part : Audience) {
    if (!listener.IsPresent() || !other.IsPresent()) return;
    if (part && part->IsActiveAndEnabled()) Guard(part.Get(), "a contact", [&] { (*part.*hook)(other.Shape); });
  }
}
