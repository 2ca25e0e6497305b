#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "evolution/Parameter.h"
#include "lab/figures/ExperimentStatistics.h"
#include "lab/figures/FigureTable.h"

// The figures of a run table, null where no run succeeded, and its records,
// so that results of several experiments can be merged exactly. The caller
// adds the inputs: "seed", "parameters", "trail" and "version".
nlohmann::json StatisticsJson(const CRunTable& table);
// The figures alone, every value of the figure table at its place.
nlohmann::json FiguresJson(const CExperimentStatistics& statistics);
// A value as a CSV field: as the JSON writes it, empty where there is none.
std::string FigureFileText(const CFigureValue& value, const CExperimentStatistics& statistics);
// The start genome's and the documentation's kinds as the JSON results name
// them: "random", "max_fit_genomes".
const char* StartGenomeName(int startGenome);
const char* DocuLevelName(int docuLevel);
// Every value of a parameter set.
nlohmann::json ParametersJson(const CParameterValues& values);
// What ParametersJson wrote without "random_seed", each value within the
// parameter file's limits, into values (whose seed stays); throws
// json::exception or CLabValueError where a value is missing, another or extra.
CParameterValues SharedParametersFromJson(const nlohmann::json& parameters,
                                          CParameterValues values);
// An experiment's result: its figures and records, its seed, every parameter,
// its trail (TrailJson), its start genome's file where one was given (null
// otherwise, and then no "genome" at all) and the program's version.
nlohmann::json ExperimentJson(const CRunTable& table, const CParameterValues& values,
                              nlohmann::json trail, nlohmann::json genome);
// A file's name and the SHA-256 of its bytes: the trail's, the genome's.
nlohmann::json TrailJson(const std::string& fileName, std::string_view bytes);
// A start genome's file as results name it: TrailJson of its name without
// the directory, as the trail's.
nlohmann::json GenomeJson(const std::string& genomePath, std::string_view genomeBytes);
// The "genome" of a result or summary, null where there is none; throws
// json::exception unless it is a file name and a SHA-256.
nlohmann::json GenomeFromJson(const nlohmann::json& source);
// The bytes of an experiment's result file: ExperimentJson as indented text,
// with the trail's file name without its directory, so that results made
// elsewhere merge alike.
// A start population (GenomeJson of its file) shows as "start_population".
std::string ExperimentResultText(const CRunTable& table, const CParameterValues& values,
                                 const std::string& trailPath, std::string_view trailBytes,
                                 const nlohmann::json& genome,
                                 const nlohmann::json& startPopulation = nullptr);
