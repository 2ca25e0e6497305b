#pragma once
#include <string>

// What a screen reader says for a turn relative to the ant: 0 straight on,
// 1 left, 2 back, 3 right; for a code that is no turn, that it is none.
std::string TurnName(int turn);
// What the Test page says of the next step's turn ("nach links"), and the
// web page's "Selber Ameise" of its buttons.
std::string MoveName(int turn);
