#pragma once

// Lengths of the game's window layouts are given in twips, 15 to a pixel of a
// 96-dpi screen.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int Twips(int twips) {
    return twips / kTwipsPerPixel;
}

// A screen at most 9000 twips (600 pixels) high gets the small pictures and windows.
inline constexpr int kSmallScreenTwips = 9000;
inline constexpr bool IsSmallScreen(int heightPixels) {
    return heightPixels * kTwipsPerPixel <= kSmallScreenTwips;
}

// The main window's background picture for a screen of that height, in images/.
inline constexpr const char* BackgroundPicture(int heightPixels) {
    return IsSmallScreen(heightPixels) ? "chalkboard800.jpg" : "chalkboard1024.jpg";
}
