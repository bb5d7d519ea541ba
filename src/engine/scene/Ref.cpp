/*
 * Gives each entity a slot and a copy of that slot's generation; handles hold the same pair, so
 * raising the stored generation empties them all, and the slot's next owner starts from the raised
 * number.
 */
#include "engine/scene/Ref.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Guard.h"

namespace {

uint32_t slotsUsed = 1;

// Never destroyed: entities may still be released while the process exits.
std::vector<uint32_t>& FreeSlots() {
  static auto* slots = new std::vector<uint32_t>;
  return *slots;
}

}  // namespace

uint32_t Entity::Generations[MaxSlots];

Entity::Entity() {
  if (FreeSlots().empty()) {
    if (slotsUsed == MaxSlots) throw std::length_error("too many nodes and components");
    FreeSlots().push_back(slotsUsed++);
  }
  Slot = FreeSlots().back();
  FreeSlots().pop_back();
  Generation = Generations[Slot];
}

Entity::~Entity() {
  KillHandles();
  FreeSlots().push_back(Slot);
}

// Sets the number from the entity's own copy, so a repeated call, as from the destructor, changes
// nothing.
void Entity::KillHandles() { Generations[Slot] = Generation + 1; }

void ReportCaught(const Entity* owner, const char* during) {
  const std::string place = owner ? owner->DebugName() : "(no owner)";
  try {
    // Rethrows the current exception to sort it by type, so this must run inside a catch block.
    throw;
  } catch (const std::exception& error) {
    Log::Error("{0}, in {1}: {2}", place, during, error.what());
  } catch (...) {
    Log::Error("{0}, in {1}: unknown exception", place, during);
  }
}
