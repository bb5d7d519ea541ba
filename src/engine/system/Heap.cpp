#include "engine/system/Heap.h"

#include <cstdlib>
#include <string>
#include <string_view>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

void Heap::StartOnHugePages([[maybe_unused]] char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
  constexpr std::string_view Setting = "glibc.malloc.hugetlb";
  const char* given = std::getenv("GLIBC_TUNABLES");
  const std::string before = given ? given : "";
  if (before.find(Setting) != std::string::npos) return;
  const std::string after = (before.empty() ? "" : before + ":") + std::string(Setting) + "=1";
  if (setenv("GLIBC_TUNABLES", after.c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
  // Still here: it could not start again, and goes on as it is, leaving the setting as it found it.
  if (given) {
    setenv("GLIBC_TUNABLES", before.c_str(), 1);
  } else {
    unsetenv("GLIBC_TUNABLES");
  }
#endif
}
