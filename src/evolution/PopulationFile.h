#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "evolution/Experiment.h"
#include "evolution/PopulationState.h"
#include "files/ReadError.h"

// A population file is read up to this size, three times that of 9999
// individuals of 32 states.
constexpr std::size_t MAX_POPULATION_FILE_BYTES = std::size_t{16} << 20;

// The population file: keyword lines with the experiment's inputs and
// position, then each individual as its fitness and its genome in hex.
// Read whole or not at all, like the other formats.
bool ParsePopulationFile(std::string_view bytes, CPopulationState& state, CReadError& error);
std::string FormatPopulationFile(const CPopulationState& state);

// Whether an experiment that keeps its population file every `every`
// generations (0: never) saves it after a step that made this: at the end of
// every run too. Fixed by the run's generation, so that a resumed experiment
// saves at the generations the one it goes on from would have.
bool IsCheckpointDue(CExperiment::EStep step, std::int32_t generation, int every);
