#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The read-only content pack. A resource is the file "<path>.<kind>" in the pack's folder, as in
// ("Data/ItemInfo", "txt") or ("Prefab/User", "template"). Paths can come from a save, so one that would leave
// the pack names nothing.
namespace Resources {

// Throws std::runtime_error, with a line for the player, when the folder holds no complete pack.
void Open(const std::string& folder);
// For the packer, which reads the pack while it is still being written.
void OpenUnchecked(const std::string& folder);
const std::string& Folder();

bool Exists(std::string_view path, std::string_view kind);
std::optional<std::string> Read(std::string_view path, std::string_view kind);
// The paths of all resources of a kind under a folder, at any depth, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view kind);

// Written last by the packer: the size of every file of the pack.
inline constexpr std::string_view ManifestName = "manifest.json";

}  // namespace Resources
