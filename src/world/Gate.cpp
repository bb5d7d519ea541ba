#include "world/Gate.h"

bool Gate::ConfirmStory() const {
  NotBuilt();
  return false;
}

void Gate::ShowFailMonologue() { NotBuilt(); }

void Gate::Init(const std::string&, eMapGateDirType, const std::string&, bool, bool, bool,
                const std::vector<std::string>&, Vec2) {
  NotBuilt();
}

Vec3 Gate::LinkPos() const {
  NotBuilt();
  return GetNode().Position();
}
