// Read by LeakSanitizer where it is linked in. Libraries of the system keep blocks of their own to the end and lose
// track of them as the process exits: the desktop's message bus keeps a buffer, and the software renderer the storage
// of a drawn-to texture. The leak check is about the game's memory, not theirs.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:swrast_dri.so\n"; }
