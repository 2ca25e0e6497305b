#include "cli/EvolveOptions.h"

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "evolution/Parameter.h"

namespace {
constexpr int MAX_THREADS = 256;

struct CFileOption {
    const char* m_Name;
    std::optional<std::string> CEvolveOptions::*m_Member;
    const char* m_Type;
    const char* m_Description;
};

const CFileOption FILE_OPTIONS[] = {
    {"--params", &CEvolveOptions::m_Params, "DATEI.par",
     "Die Parameter aus dieser Datei statt der Standardparameter"},
    {"--genome", &CEvolveOptions::m_Genome, "DATEI.gen",
     "Das Startgenom, wenn die Parameter kein zufälliges verlangen"},
    {"--docu", &CEvolveOptions::m_Docu, "VERZEICHNIS",
     "Verzeichnis der Dokumentation (sonst das Arbeitsverzeichnis)"},
    {"--trace", &CEvolveOptions::m_Trace, "DATEI.csv", "„run,generation,fitness“ je Generation"},
    {"--final-genome", &CEvolveOptions::m_FinalGenome, "DATEI.gen",
     "Das Genom nach dem letzten Lauf"},
    {"--json", &CEvolveOptions::m_Json, "DATEI.json",
     "Die Kennzahlen, jeden Lauf und alle Eingaben als ein JSON-Objekt"},
};

// An option whose value is kept only when it is given.
template <class Value>
CLI::Option* AddOptional(CLI::App& command, const std::string& name, std::optional<Value>& target,
                         const std::string& description) {
    return command.add_option_function<Value>(
        name, [&target](const Value& value) { target = value; }, description);
}
} // namespace

void AddEvolveOptions(CLI::App& command, CEvolveOptions& options) {
    command.add_option("PARCOURS.trl", options.m_Trail, "Der Parcours der Ameise")
        ->type_name("")
        ->required()
        ->check(NON_EMPTY);
    for (const CFileOption& file : FILE_OPTIONS)
        AddOptional(command, file.m_Name, options.*file.m_Member, file.m_Description)
            ->type_name(file.m_Type)
            ->check(NON_EMPTY);
    AddOptional(command, "--seed", options.m_Seed,
                "Die Saat des Zufallsgenerators statt der Saat der Parameter")
        ->type_name("N")
        ->transform(DecimalIn(0, MAX_SEED));
    command.add_flag("--mark-rule-usage", options.m_bMarkRuleUsage,
                     "Die benutzten Regeln in den Genomdateien markieren");
    command.add_option("--threads", options.m_nThreads, "Anzahl der Threads")
        ->type_name("N")
        ->transform(DecimalIn(1, MAX_THREADS));
    command.add_flag("--quiet", options.m_bQuiet,
                     "Nur die Zusammenfassung, ohne Zeile je Lauf und Fortschritt");
}
