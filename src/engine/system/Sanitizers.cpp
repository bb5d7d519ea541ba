// Read by LeakSanitizer where it is linked in. The desktop's message bus library keeps a buffer to the end, and loses
// track of it as the process exits.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
