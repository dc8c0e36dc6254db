#pragma once

// Keeps the memory a career frees for its own reuse, process-wide, from the first call.
//
// A season allocates and frees the same large buffers day after day: the day's game
// logs (about 100 KB each) and box scores, its results and its set-ups come and go
// with the day. The C library would hand that memory back to the system each time the
// top of its heap grew free, and take it again, page by page, for the next day.
void KeepFreedMemory();
