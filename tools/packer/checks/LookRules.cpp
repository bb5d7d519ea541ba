// The bones, slots, clips, skins and sprites that the tables name must be in their rigs and sheets.

#include "engine/anim/Rig.h"
#include "packer/checks/ContentCheck.h"

namespace {

// Empty when the row or the rig is missing, which the references of the tables report.
Shared<const Rig> RigOf(const ContentCheck& content, const std::string& skeletonId) {
  const SourceRow* row = content.Find("SkeletonInfo", skeletonId);
  return row ? Rig::Load("Anims/" + row->Text("Asset")) : nullptr;
}

// Without a rig nothing is reported, and an empty cell passes, so only a skin that is named and
// not found is a fault.
void RequireSkins(ContentCheck& content, const SourceRow& row, std::initializer_list<const char*> columns) {
  const auto rig = RigOf(content, row.Text("SkeletonID"));
  for (const char* column : columns) {
    const std::string& skin = row.Text(column);
    if (rig && !skin.empty() && !rig->FindSkin(skin)) content.Fault(row, column, "is not a skin of its rig");
  }
}

bool HasAttachment(const Rig& rig, int slot, const std::string& name) {
  // One skin with the attachment in that slot is enough, since the table does not say which skin
  // is worn.
  return std::ranges::any_of(rig.Skins, [&](const Shared<RigSkin>& skin) { return skin->Find(slot, name) != nullptr; });
}

}  // namespace

CONTENT_RULE(SkeletonRowsFitTheirRigs) {
  for (const SourceRow& row : content.Rows("SkeletonInfo")) {
    const auto rig = RigOf(content, row.Key());
    if (!rig) continue;
    for (const char* column :
         {"BoneAim", "BoneHead", "BoneBodyT", "BoneBodyB", "BoneGun1", "BoneGun2", "BoneGun3", "BoneShield"}) {
      // A cell may name several bones parted by "/", and each one missing from the rig adds a
      // fault.
      for (const std::string& bone : Strings::Split(row.Text(column), '/')) {
        if (!bone.empty() && rig->FindBone(bone) < 0) content.Fault(row, column, "is not a bone of its rig");
      }
    }
    for (const SourceRow& slotRow : content.Rows("CharSlotInfo")) {
      // SlotID ties a group of slot rows to the skeletons that use it. Skeletons may share a
      // group, so a slot row is tested against each of their rigs and can be reported more than
      // once.
      if (slotRow.Text("SlotID") != row.Text("SlotID")) continue;
      const int slot = rig->FindSlot(slotRow.Text("Name"));
      const std::string& attachment = slotRow.Text("Attachment");
      if (slot < 0) {
        content.Fault(slotRow, "Name", "is not a slot of " + row.Text("Asset"));
      } else if (!attachment.empty() && !HasAttachment(*rig, slot, attachment)) {
        content.Fault(slotRow, "Attachment", "is not an attachment of that slot");
      }
    }
  }
}

// Rigs share categories, so a row needs its clip in only one of them.
CONTENT_RULE(AnimRowsNameClips) {
  for (const SourceRow& row : content.Rows("AnimInfo")) {
    const std::string &path = row.Text("Path"), &value = row.Text("Value");
    // Path "Move" and Value "Run" give the clip "Move/Run"; when either is empty the other stands
    // alone, without a slash.
    const std::string clip = path.empty() || value.empty() ? path + value : path + "/" + value;
    const auto hasClip = [&](const SourceRow& skeleton) {
      // A skeleton whose rig cannot be had counts as one without the clip.
      const auto rig = RigOf(content, skeleton.Key());
      return rig && rig->FindClip(clip);
    };
    if (std::ranges::none_of(content.Rows("SkeletonInfo"), hasClip)) content.Fault(row, "Value", "is a clip of no rig");
  }
  for (const SourceRow& row : content.Rows("NPCAnimInfo")) {
    const auto rig = RigOf(content, row.Text("SkeletonID"));
    for (const char* column : {"Idle", "Idle_RX"}) {
      for (const std::string& clip : row.Items(column)) {
        // Unlike the rows of AnimInfo, these name their skeleton, so each clip must be in that
        // very rig.
        if (rig && !rig->FindClip(clip)) content.Fault(row, column, "is not a clip of its rig");
      }
    }
  }
}

CONTENT_RULE(BodiesWearSkinsOfTheirRigs) {
  // The skin is tested as written; SquadMembersHavePortraits tests the name with "_F" for women.
  for (const SourceRow& row : content.Rows("CharSubInfo")) RequireSkins(content, row, {"Skin", "SkinHead"});
  for (const SourceRow& row : content.Rows("MonsterInfo")) RequireSkins(content, row, {"Skin"});
}

CONTENT_RULE(WeaponPartsAreDrawn) {
  for (const SourceRow& row : content.Rows("WeaponInfo")) {
    for (const char* column : {"BaseMag", "BaseStock", "BaseFlashHider", "MagTuning", "GripTuning", "LaserTuning",
                               "LightTuning", "SightTuning", "StockTuning", "SuppressorTuning", "FlashHiderTuning"}) {
      for (const std::string& sprite : row.Items(column)) {
        // Cells may list several sprites; each is looked up under the sheet's name, so "Mag1" is
        // sought as "Weapons/Mag1".
        if (!content.HasAsset("sprite", "Weapons/" + sprite)) content.Fault(row, column, "is not a sprite of Weapons");
      }
    }
  }
}
