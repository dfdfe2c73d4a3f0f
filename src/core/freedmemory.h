#pragma once

// Lets the C library's allocator hand memory the program has freed back to
// the system. Called once at start, before other threads run.
void giveFreedMemoryBack();
