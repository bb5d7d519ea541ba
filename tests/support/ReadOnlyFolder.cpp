/*
 * Takes write access to a folder away and gives it back through Linux permission bits and the
 * thread's capabilities. The constructor remembers the old bits and whether it dropped the
 * override, and the destructor undoes just that.
 */
#include "support/ReadOnlyFolder.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace {

struct Capabilities {
  // A pid of 0 means the calling thread, and version 3 of the interface fills two data blocks.
  __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct Data[_LINUX_CAPABILITY_U32S_3]{};
};

Capabilities Current() {
  Capabilities caps;
  if (syscall(SYS_capget, &caps.Header, caps.Data) != 0) throw std::runtime_error("capget failed");
  return caps;
}

// Only the effective set changes, so the right can be taken up again.
void SetOverride(bool on) {
  Capabilities caps = Current();
  const unsigned bit = 1u << CAP_DAC_OVERRIDE;
  caps.Data[0].effective = on ? caps.Data[0].effective | bit : caps.Data[0].effective & ~bit;
  if (syscall(SYS_capset, &caps.Header, caps.Data) != 0) throw std::runtime_error("capset failed");
}

}  // namespace

// Folder is declared before Permissions, so the status is read from the member after the path has
// been moved into it.
ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder)
    : Folder(std::move(folder)), Permissions(std::filesystem::status(Folder).permissions()) {
  namespace fs = std::filesystem;
  fs::permissions(Folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // Dropped only if held, so the destructor never tries to raise a right that the thread did not
  // have.
  if (Current().Data[0].effective & (1u << CAP_DAC_OVERRIDE)) {
    SetOverride(false);
    DroppedOverride = true;
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (DroppedOverride) SetOverride(true);
  std::filesystem::permissions(Folder, Permissions);
}
