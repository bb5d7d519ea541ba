// Writes every table as an enciphered, pipe-separated file, with its expected hash beside it.

#include <cstdio>

#include "data/DataManager.h"
#include "engine/storage/Resources.h"
#include "foundation/tables/DataParserChecker.h"
#include "foundation/tables/DataSecurity.h"
#include "packer/Pack.h"
#include "packer/tables/TableSources.h"

namespace {

// Goes by DataManager's list and not by the sources, so a table without rows still gets its file
// and hash.
void PackTables(Pack& pack) {
  const TableSources sources = TableSources::Read(pack);
  const DataSecurity security = DataSecurity::FromSettings("Tables");
  for (std::string_view name : DataManager::TableNames()) {
    const std::string path = Format("Data/{0}", name);
    const std::string stored = Util::EncryptString(sources.FileText(name), security.Key, security.IV);
    // Has to read the old file before the write below replaces it. The note appears only when the
    // texts changed, not on every run.
    if (name == "TextData" && sources.FilledTranslations > 0 && Resources::Read(path, "txt") != stored) {
      std::printf("texts: %d missing translations filled with English\n", sources.FilledTranslations);
    }
    pack.Write(path, "txt", stored);
    // The hash is taken of the enciphered text, so it can be checked without deciphering.
    pack.Write(path, "hash", std::to_string(DataParserChecker::Hash(stored)));
  }
}

const PackStep kStep(40, "tables", PackTables);

}  // namespace
