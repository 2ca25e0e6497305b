#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "evolution/Parameter.h"
#include "lab/SweepSummary.h"

// Reads the trail and the parameter file (standard values without one) with
// the program's readers, so that a bad input stops the sweep before any
// worker starts; none after naming the file and what is wrong on standard
// error. values gets the parameter set.
std::optional<CSweepInputs> ReadSweepInputs(const std::string& trail,
                                            const std::optional<std::string>& params,
                                            const CSeedRange& seeds, const std::string& version,
                                            CParameterValues& values);

// The inputs of one setting of a study: the study's with these parameters.
CSweepInputs SettingInputs(CSweepInputs inputs, const CParameterValues& values);

// Whether an experiment's result (as evolve --json writes it) comes from these
// inputs with this seed.
bool ResultOfInputs(const nlohmann::json& result, const CSweepInputs& inputs, std::int32_t seed);
