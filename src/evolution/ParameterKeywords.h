#pragma once
#include <array>

#include "evolution/Parameter.h"
#include "platform/Translation.h"

// The names of a kind of start genome or documentation, indexed by its number.
struct CKindNames {
    // The parameter file's keyword: "MaxFitGenomes".
    const char* m_File;
    // As the JSON results and --vary name it: "max_fit_genomes".
    const char* m_Json;
    // The Parameter page's caption (UTF-8): "Genome maximaler Fitness".
    const char* m_Caption;
};

inline constexpr std::array<CKindNames, START_RANDOM + 1> START_GENOME_NAMES = {{
    {"Current", "current", ToTranslate("aktuelles Genom")},
    {"Random", "random", ToTranslate("Zufallswahl")},
}};

inline constexpr std::array<CKindNames, DOCU_STAGE_GENOMES + 1> DOCU_LEVEL_NAMES = {{
    {"None", "none", ToTranslate("Keine")},
    {"Statistics", "statistics", ToTranslate("Statistik")},
    {"MaxFitGenomes", "max_fit_genomes", ToTranslate("Genome maximaler Fitness")},
    {"StageGenomes", "stage_genomes", ToTranslate("Etappensieger")},
}};
