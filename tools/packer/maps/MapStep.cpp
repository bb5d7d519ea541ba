// Packs content/maps: every map to "MapData/<id>", and the files beside them.

#include "packer/Pack.h"
#include "packer/maps/MapSource.h"

namespace {

void PackMaps(Pack& pack) {
  const std::vector<Pack::Path> files = pack.Sources("maps", ".yaml");
  for (const Pack::Path& file : files) {
    const std::string name = pack.NameOf(file, "maps");
    pack.Try([&] {
      if (name == "_buildings") return PackBuildings(pack, ReadYaml(file));
      if (name == "_objects") return PackObjects(pack, ReadYaml(file));
      if (name == "_common") return PackCommon(pack, ReadYaml(file));
      // The three known underscore names must be matched before this check, which rejects every
      // other leading underscore and any slash. So "_common" is packed, while "_draft" and
      // "cave/a" both fail.
      if (name.find('/') != std::string::npos || name.starts_with('_')) {
        throw std::runtime_error(file.string() + ": maps lie directly in content/maps");
      }
      // Read throws on a faulty source before Write is reached, so such a map leaves no record.
      pack.Write("MapData/" + name, "txt", MapSource::Read(file, name).Packed.Dump());
    });
  }
}

const PackStep kStep(50, "maps", PackMaps);

}  // namespace
