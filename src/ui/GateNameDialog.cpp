#include "ui/GateNameDialog.h"

#include "data/maps/ZoneInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"
#include "world/Gate.h"

REGISTER_COMPONENT(GateNameDialog);

namespace {

// How far in from the mark the plate stands, in world units: clear of the leader who arrives on the mark, whose own
// name stands over the head, so more below a mark at the bottom edge.
float InFromMark(eMapGateDirType dir) {
  switch (dir) {
    case eMapGateDirType::Up:
      return 1.6f;
    case eMapGateDirType::Down:
      return 3.4f;
    default:
      return 2.8f;
  }
}

float TurnOf(eMapGateDirType dir) {
  switch (dir) {
    case eMapGateDirType::Left:
      return 90;
    case eMapGateDirType::Down:
      return 180;
    case eMapGateDirType::Right:
      return -90;
    default:
      return 0;
  }
}

}  // namespace

void GateNameDialog::Describe(Schema<GateNameDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Name, Arrow, Lock);
}

std::string GateNameDialog::NameOf(const std::string& mapID) {
  const auto zone = ZONE_INFO::GetByDataID(mapID);
  return zone ? STRING::Get(zone->ZoneName) : std::string();
}

Ref<GateNameDialog> GateNameDialog::Create(Ref<Gate> gate) {
  if (!gate || gate->Type() != eMapGateType::None || gate->IsBuildingGate || gate->DirType == eMapGateDirType::Link ||
      NameOf(gate->LinkMapID).empty()) {
    return nullptr;
  }
  return SpawnSet<GateNameDialog>(gate, true);
}

void GateNameDialog::Set(Ref<Gate> gate) {
  Owner_Gate = gate;
  GateLife = gate->GetNode().Life();
  Name->Text = NameOf(gate->LinkMapID);
  if (Arrow) Arrow->GetNode().SetLocalAngle(TurnOf(gate->DirType));
  // The mark lies in from the gate's box, the way out behind it.
  const Vec3 in = gate->LinkPos() - Vec3(Vec2(gate->GetNode().Position()), 0);
  const float length = Math::Length(Vec2(in));
  const Vec3 way = length > 0 ? in / length : Vec3(0, -1, 0);
  SetDialog(gate->NodeRef(), in + way * InFromMark(gate->DirType), {});
  Util::SetActive(Lock, !gate->ConfirmStory());
}

void GateNameDialog::OnUpdate() {
  // A gate handed back to its pool with its map takes its name with it; one whose map is still being laid out keeps it.
  if (!Owner_Gate || Owner_Gate->GetNode().Life() != GateLife || !Owner_Gate->GetNode().IsActiveSelf()) {
    RemovePooly();
    return;
  }
  Util::SetActive(Lock, !Owner_Gate->ConfirmStory());
  BaseDialog::OnUpdate();
}

void GateNameDialog::Remove() {
  Owner_Gate = nullptr;
  BaseDialog::Remove();
}
