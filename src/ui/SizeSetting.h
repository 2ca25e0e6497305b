#pragma once
#include <array>

// "Extras → Größe": the windows' size in percent, kept in the user's settings.
// Qt scales by QT_SCALE_FACTOR only as the application object is made, so a
// new size takes effect at the next start.
inline constexpr std::array<int, 3> SIZE_CHOICES = {100, 150, 200};

// One of SIZE_CHOICES; 100 when nothing or something else is stored.
int StoredSizePercent();
void StoreSizePercent(int percent);
// Before the application object exists: sets QT_SCALE_FACTOR to the stored
// size, unless the user set it already.
void ApplyStoredSize();
