#pragma once

// What the player reads when the working file cannot be written (a full disk, most
// often), in place of the engine's own words.
inline constexpr const char* kCannotWriteText =
    "The game could not write to its file. The disk may be full: please make room and try "
    "again.";
