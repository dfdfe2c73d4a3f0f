#include "freedmemory.h"

#include <cstdlib> // defines __GLIBC__ with the GNU C library

#ifdef __GLIBC__
#include <malloc.h>
#endif

void giveFreedMemoryBack()
{
#ifdef __GLIBC__
    // A list reload reads the whole store on several threads and frees
    // blocks of megabytes afterwards. glibc answers each such free by raising
    // the free memory it keeps at the end of a heap (to twice the block, up
    // to 64 MB a heap), so after the first reload every reading thread's
    // heap held on to what later reloads freed: 20-30 MB at 100,000 records,
    // 70 MB at 300,000. A fixed threshold keeps 1 MB a heap; it also keeps
    // large blocks (128 kB and more) in mappings of their own, unmapped when
    // freed. The next reload pays for the memory it takes again in page
    // faults (a reload is 10-20% slower): a window that has been used stays
    // under 300 MB at 100,000 records.
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
}
