/*
 * Packs each rig file that lies directly in the rigs folder as one "Anims/" entry. Its includes
 * are merged first, then the result is compiled and written as JSON, each file within its own Try.
 */
#include "engine/audio/SoundClip.h"
#include "engine/render/SpriteSheet.h"
#include "engine/storage/Resources.h"
#include "packer/Pack.h"
#include "packer/rigs/RigSource.h"

namespace {

// Circles are found by depth alone, so a straight chain of nine includes is refused as well.
constexpr int DeepestInclude = 8;

// Later entries of a section replace those of the same name, in their place, and new ones go last.
void Merge(Json& rig, const Json& more) {
  for (const auto& [key, value] : more.Members()) {
    Json* section = rig.Find(key);
    if (section && section->IsObject()) {
      // Goes one level deep: an entry is replaced whole. If an included bone has "parent" and "at"
      // and the rig repeats it with "at" alone, the parent is lost.
      for (const auto& [name, entry] : value.Members()) section->Set(name, entry);
    } else {
      rig.Set(key, value);
    }
  }
}

Json ReadWithIncludes(const Pack& pack, const Pack::Path& file, int depth = 0) {
  const Json own = ReadYaml(file);
  Json rig = Json::Object();
  rig.SetOrigin(file.string(), 1);
  // With includes a and b, b overrides a, and the file's own entries, merged last, override both.
  for (const Json& name : OneOrMany(own["include"])) {
    // Names count from the rigs folder, not from the folder of the including file.
    const Pack::Path other = pack.SourceFolder / "rigs" / (name.AsText() + ".yaml");
    if (!exists(other)) name.Reject("no such rig file: " + name.AsText());
    if (depth >= DeepestInclude) name.Reject("the includes go round in a circle");
    Merge(rig, ReadWithIncludes(pack, other, depth + 1));
  }
  Merge(rig, own);
  rig.Remove("include");
  return rig;
}

bool HasSprite(const std::string& sheetName, const std::string& sprite) {
  // A missing sheet gives false too, which CompileRig counts on when it looks for "Empty".
  const auto sheet = SpriteSheet::Load(sheetName);
  return sheet && sheet->Find(sprite);
}

bool HasSound(const std::string& name) { return Resources::Exists("Sounds/sfx/" + name, SoundClip::Kind); }

void PackRigs(Pack& pack) {
  for (const Pack::Path& file : pack.Sources("rigs", ".yaml")) {
    const std::string name = pack.NameOf(file, "rigs");
    if (Strings::Contains(name, "/")) continue;  // only there to be included
    pack.Try([&] {
      const Json source = ReadWithIncludes(pack, file);
      if (Strings::Contains(name, "-"))
        source.Reject("a rig's name cannot hold \"-\", which the game's cache splits at");
      pack.Write("Anims/" + name, "rig", ToJson(CompileRig(source, {HasSprite, HasSound})).Dump());
    });
  }
}

const PackStep Step(30, "rigs", PackRigs);

}  // namespace
