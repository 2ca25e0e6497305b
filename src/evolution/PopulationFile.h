#pragma once
#include <string>
#include <string_view>

#include "evolution/PopulationState.h"
#include "files/ReadError.h"

// The population file: keyword lines with the experiment's inputs and
// position, then each individual as its fitness and its genome in hex.
// Read whole or not at all, like the other formats.
bool ParsePopulationFile(std::string_view bytes, CPopulationState& state, CReadError& error);
std::string FormatPopulationFile(const CPopulationState& state);
