// What the player sees or hears of a thing must exist: a picture for every skill and for every buff shown on a card,
// a portrait for every squad member, and music for every place.

#include "engine/anim/Rig.h"
#include "packer/checks/ContentCheck.h"

namespace {

bool HasNoPicture(const std::string& icon) { return icon.empty() || icon == "NoImage"; }

void RequirePicture(ContentCheck& content, const SourceRow& row, const char* column, std::string_view what) {
  if (HasNoPicture(row.Text(column))) content.Fault(row, column, Format("{0} needs a picture", what));
}

}  // namespace

// A skill tree's cells are told apart by their pictures alone until one is tapped, so no two cells of a tree share one.
CONTENT_RULE(SkillsHavePictures) {
  for (const SourceRow& skill : content.Rows("ActiveSkillInfo")) {
    RequirePicture(content, skill, "ActiveSkillIcon", "a squad member's skill");
  }
  std::map<std::string, std::map<std::string, std::string>> picturesOfTrees;  // tree, picture: skill
  std::set<std::string> seen;
  for (const SourceRow& cell : content.Rows("SkillTreeInfo")) {
    const SourceRow* skill = content.Find("SkillInfo", cell.Text("SkillID"));
    if (!skill) continue;
    if (seen.insert(skill->Key()).second) RequirePicture(content, *skill, "SkillIcon", "a skill of a tree");
    const std::string& icon = skill->Text("SkillIcon");
    if (HasNoPicture(icon)) continue;
    const auto [place, isNew] = picturesOfTrees[cell.Text("SkillTreeID")].try_emplace(icon, skill->Key());
    if (!isNew && place->second != skill->Key()) {
      content.Fault(cell, "SkillID", Format("has the picture {0} of {1}, in the same tree", icon, place->second));
    }
  }
}

// The squad's cards and the inventory show the buffs that a character carries between scenes: those of the skills,
// of what is eaten or used, and of a night's sleep. A monster's debuff shows only as an effect on its bearer.
CONTENT_RULE(BuffsOnTheCardsHavePictures) {
  const auto require = [&](const SourceRow& giver, const char* column) {
    const SourceRow* buff = content.Find("BuffInfo", giver.Text(column));
    if (buff) RequirePicture(content, *buff, "BuffIcon", "a buff that the squad's cards show");
  };
  for (const SourceRow& skill : content.Rows("ActiveSkillInfo")) {
    if (skill.Bool("IsBuff")) require(skill, "BuffID");
  }
  for (const SourceRow& item : content.Rows("ItemInfo")) require(item, "BuffID");
  for (const SourceRow& bed : content.Rows("BedInfo")) require(bed, "BuffID");
}

// A portrait is the character's rig drawn in its own body and head; a woman's body is the skin with "_F".
CONTENT_RULE(SquadMembersHavePortraits) {
  for (const SourceRow& member : content.Rows("CharInfo")) {
    const SourceRow* looks = content.Find("CharSubInfo", member.Key());
    if (!looks) continue;  // the reference of CharID reports it
    const SourceRow* skeleton = content.Find("SkeletonInfo", looks->Text("SkeletonID"));
    if (!skeleton) {
      content.Fault(*looks, "SkeletonID", "a squad member's portrait needs a rig");
      continue;
    }
    const auto rig = Rig::Load("Anims/" + skeleton->Text("Asset"));
    const std::string suffix = member.Text("Gender") == "Female" ? "_F" : "";
    for (const auto& [column, skin] :
         {std::pair{"Skin", looks->Text("Skin") + suffix}, std::pair{"SkinHead", looks->Text("SkinHead")}}) {
      if (looks->Text(column).empty()) {
        content.Fault(*looks, column, "a squad member's portrait needs a body and a head");
      } else if (rig && !rig->FindSkin(skin)) {
        content.Fault(*looks, column, Format("\"{0}\" is not a skin of {1}", skin, skeleton->Text("Asset")));
      }
    }
  }
}

// Every zone plays its own music outdoors and in its interiors, and the camp's theme is heard nowhere else. The tracks
// of the title, a boss, an elite and the ending are named by the code, where the scan of its literals finds them.
CONTENT_RULE(PlacesHaveTheirMusic) {
  std::set<std::string> fieldMusic;
  for (const SourceRow& zone : content.Rows("ZoneInfo")) {
    for (const char* column : {"BGM", "BGMIndoor"}) {
      if (zone.Text(column).empty()) content.Fault(zone, column, "a zone needs its music");
    }
    if (!zone.Bool("IsBaseCamp")) fieldMusic.insert({zone.Text("BGM"), zone.Text("BGMIndoor")});
  }
  for (const SourceRow& zone : content.Rows("ZoneInfo")) {
    if (zone.Bool("IsBaseCamp") && fieldMusic.contains(zone.Text("BGM"))) {
      content.Fault(zone, "BGM", "the camp's theme is also a field's");
    }
  }
}
