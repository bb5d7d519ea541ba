// The shape of levels, skills, weapons and what they fire.

#include "data/skills/SkillTreeInfo.h"
#include "packer/checks/Shapes.h"

namespace {

// Whether the fire group `from` leads to `wanted` through the groups that projectiles fire at their end.
bool LeadsTo(ContentCheck& content, const std::string& from, const std::string& wanted, std::set<std::string>& seen) {
  // A projectile with no group at its end finishes the chain here.
  if (from.empty()) return false;
  if (from == wanted) return true;
  // The set is shared by all branches of one search. A group met before has been searched or is
  // being searched, so it adds nothing new, and stopping here ends loops that never pass through
  // `wanted`, such as B to C to B while looking for A.
  if (!seen.insert(from).second) return false;
  return std::ranges::any_of(content.Rows("FireInfo"), [&](const SourceRow& fire) {
    // The projectile is looked up only for rows of the group `from`; other rows give null and
    // count as no link.
    const SourceRow* shot =
        fire.Text("FireID") == from ? content.Find("ProjectileInfo", fire.Text("ProjectileID")) : nullptr;
    return shot && LeadsTo(content, shot->Text("EndAddFireID"), wanted, seen);
  });
}

}  // namespace

CONTENT_RULE(LevelsHaveNoGaps) {
  // A missing level would cost no experience.
  for (int level = 1; level <= 50; ++level) RequireRow(content, "CharLvInfo", {{"CharLv", std::to_string(level)}});
  // Weapon levels start at 0, where the levels of characters above start at 1.
  RequireRow(content, "WeaponLvInfo", {{"WeaponLv", "0"}});
  RequireNoGaps(content, "WeaponLvInfo", "WeaponLv", 0);
}

CONTENT_RULE(StatsInUseCanBeShown) {
  for (const TableType* type : TableType::All()) {
    for (const Column& column : type->Columns) {
      // The columns are found by their names, such as "Option1Type", so a table that gains another
      // one is covered without a change here.
      if (!Strings::Contains(column.Name, "Option") || !column.Name.ends_with("Type")) continue;
      for (const SourceRow& row : content.Rows(type->Name)) {
        const std::string& stat = row.Text(column.Name);
        // An empty cell and "None" both mean that the slot gives no stat.
        if (stat.empty() || stat == "None" || content.Find("AbilityInfo", stat)) continue;
        content.Fault(row, column.Name, "needs a row of AbilityInfo");
      }
    }
  }
}

CONTENT_RULE(FormationsCanBeUsed) {
  bool hasNormal = false;
  for (const SourceRow& formation : content.Rows("FormationInfo")) {
    // Any type other than "CP" counts as normal. A table with no rows leaves `hasNormal` false and
    // is faulted below.
    if (formation.Text("FormationType") != "CP") {
      hasNormal = true;
    } else if (formation.Int("CombatPointMax") <= 0) {
      content.Fault(formation, "CombatPointMax", "must be above 0 in a CP formation");
    }
  }
  if (!hasNormal) content.Fault("content/tables: FormationInfo needs a Normal formation");
}

CONTENT_RULE(SkillsAreComplete) {
  RequireWith(content, "ActiveSkillInfo", "IsExtraWeapon", "SkillWeaponID");
  RequireWith(content, "ActiveSkillInfo", "IsBuff", "BuffID");
  RequireWith(content, "ActiveSkillInfo", "IsDeBuff", "DebuffID");
  for (const SourceRow& skill : content.Rows("ActiveSkillInfo")) {
    const std::string& clip = skill.Text("ActiveAni");
    // The clip is checked against the names of the enum, not against the rows of AnimInfo. A skill
    // may leave it empty.
    if (!clip.empty() && !EnumFromName<eAnimClipType>(clip))
      content.Fault(skill, "ActiveAni", "is not an eAnimClipType");
  }
  for (const SourceRow& skill : content.Rows("SkillInfo")) {
    for (int slot = 1; slot <= 4; ++slot) {
      // The "&" belongs to `stat` alone. `values` is a string of its own and holds the name of the
      // column, not its content.
      const std::string &stat = skill.Text(Format("Option{0}Type", slot)), values = Format("Option{0}Value", slot);
      // With a SkillMaxLv of 5, four values are a fault, while five or more pass. A slot without a
      // stat needs no values.
      if (stat.empty() || stat == "None" || std::ssize(skill.Items(values)) >= skill.Int("SkillMaxLv")) continue;
      content.Fault(skill, values, "needs a value for each level");
    }
  }
}

CONTENT_RULE(SkillTreesFillTheWindow) {
  for (const SourceRow& member : content.Rows("CharInfo")) {
    // The numbers of branches and steps come from the game's own header, so changing them there
    // changes the rows that each member's tree must have.
    for (int branch = 1; branch <= SKILL_TREE_INFO::kBranches; ++branch) {
      for (int step = 1; step <= SKILL_TREE_INFO::kSteps; ++step) {
        RequireRow(content, "SkillTreeInfo",
                   {{"SkillTreeID", member.Text("SkillID")},
                    {"TreeNum", std::to_string(branch)},
                    {"StepNum", std::to_string(step)}},
                   &member, "SkillID");
      }
    }
  }
}

CONTENT_RULE(WeaponsOfThePlayerAreItems) {
  for (const SourceRow& weapon : content.Rows("WeaponInfo")) {
    if (weapon.Key() == "NONE") content.Fault(weapon, "WeaponID", "stands for no weapon, and may have no row");
    // A mastery is what marks a weapon as the player's here; a weapon without one, such as a
    // monster's, needs no item.
    if (!weapon.Text("MasteryID").empty() && !content.Find("ItemInfo", weapon.Key())) {
      content.Fault(weapon, "WeaponID", "has a mastery, so it needs a row of ItemInfo");
    }
  }
  for (const SourceRow& shell : content.Rows("ShellInfo")) {
    if (shell.Key() != Strings::Upper(shell.Key())) content.Fault(shell, "ShellID", "must be in capitals");
  }
}

CONTENT_RULE(FireGroupsCanBeFired) {
  RequireNoGaps(content, "FireInfo", "Num", 1, "FireID");
  for (const SourceRow& fire : content.Rows("FireInfo")) {
    // Either a projectile or a monster is enough; only a row with neither is faulted.
    if (fire.Text("ProjectileID").empty() && fire.Text("MonsterID").empty()) {
      content.Fault(fire, "ProjectileID", "is needed unless a monster is summoned");
    }
    const SourceRow* shot = content.Find("ProjectileInfo", fire.Text("ProjectileID"));
    // Each row starts with an empty set, since groups seen in the search for one group say nothing
    // about another.
    std::set<std::string> seen;
    // The search starts at the group fired at the projectile's end, because LeadsTo is true at
    // once when both groups are the same. If F1 fires P1, which ends in F2, and F2 fires P2, which
    // ends in F1, the search goes from F2 to F1 and P1 is faulted; the row of F2 faults P2
    // likewise.
    if (shot && LeadsTo(content, shot->Text("EndAddFireID"), fire.Text("FireID"), seen)) {
      content.Fault(*shot, "EndAddFireID", "leads back to this projectile, without end");
    }
  }
}

CONTENT_RULE(ProjectilesAreComplete) {
  RequireWith(content, "ProjectileInfo", "IsFireProjectile", "AddFireID");
  RequireWith(content, "ProjectileInfo", "IsExFireProjectile", "ExAddFireID");
  RequireWith(content, "ProjectileInfo", "IsEndFireProjectile", "EndAddFireID");
  RequireWith(content, "ProjectileInfo", "IsDeBuff", "BuffID");
  RequireWith(content, "ProjectileInfo", "IsExplosion", "ExploRangeMax");
  for (const SourceRow& shot : content.Rows("ProjectileInfo")) {
    // Every type but these two counts as flying, an empty one included, so a new type that stays
    // in place must be added here.
    const bool flies = shot.Text("ProjectileType") != "Melee" && shot.Text("ProjectileType") != "Ground";
    if (flies && shot.Float("Speed") <= 0) content.Fault(shot, "Speed", "must be above 0 for what flies");
  }
}

CONTENT_RULE(NestsHaveAllTheirSummons) {
  // A nest's six weapons are named after its number, from "M20000V2-1" to "M20000V8-6".
  for (int nest = 2; nest <= 8; ++nest) {
    // Seven nests with six weapons each make 42 rows. ScanCode checks a literal like
    // "M20000V{0}-{1}" only up to its first brace, which a single row would satisfy, so each name
    // is asked for here.
    for (int weapon = 1; weapon <= 6; ++weapon) {
      RequireRow(content, "WeaponInfo", {{"WeaponID", Format("M20000V{0}-{1}", nest, weapon)}});
    }
  }
}

CONTENT_RULE(WildersHaveEveryClipTheirBehavioursPlay) {
  // A step whose clip is missing plays nothing, and the creature stands still through it.
  for (const char* clip : {"Idle", "Run", "Shoot", "Die_01", "Idle_Night", "Run_Night", "NightStart", "Atk2", "Atk3",
                           "Atk4", "Atk5", "Atk6", "Action_01", "Provoke_01", "Provoke_02"}) {
    // The clip is asked for together with its category, whereas ScanCode accepts a clip that any
    // row of AnimInfo names.
    RequireRow(content, "AnimInfo", {{"AnimCategory", "Wilder"}, {"Clip", clip}});
  }
}
