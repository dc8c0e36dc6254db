#pragma once

// Keeps the memory a career frees for its own reuse, process-wide, from the first call.
//
// A season allocates and frees the same large buffers game after game: a game's log
// (about 100 KB) is made on the game loop and freed by the file writer, and a day's
// results and set-ups come and go with the day. The C library would hand that memory
// back to the system each time the top of its heap grew free, and take it again,
// page by page, for the next game.
void KeepFreedMemory();
