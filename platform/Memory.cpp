#include "platform/Memory.h"

#include <cstdlib>  // names the C library, so that __GLIBC__ is known
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemory() {
#if defined(__GLIBC__)
    static const bool done = [] {
        // Blocks below 4 MB come from the heap, not from a mapping of their own that is
        // unmapped when freed; and the heap's free top is kept up to 64 MB. Setting either
        // also stops the library from adjusting them itself.
        mallopt(M_MMAP_THRESHOLD, 4 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        return true;
    }();
    (void)done;
#endif
}
