#pragma once

// The C library's allocator puts its heap on the processor's huge pages only when told so as the process starts. A
// crowd's step walks tens of megabytes of objects spread over the heap, and with small pages nearly every object that
// it reaches also costs a walk of the page tables, which misses the caches as the object does.
namespace Heap {

// Called first in main: starts the program again, once, with the allocator told so (GLIBC_TUNABLES), and returns only
// when it need not or cannot. A setting of the allocator's huge pages given already, to keep it off or under valgrind
// or a debugger that would not follow the new program, is left as it is.
void StartOnHugePages(char** argv);

}  // namespace Heap
