#include "cli/EvolveOptions.h"

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "evolution/Parameter.h"
#include "platform/Translation.h"

namespace {
constexpr int MAX_THREADS = 256;

struct CFileOption {
    const char* m_Name;
    std::optional<std::string> CEvolveOptions::*m_Member;
    const char* m_Type;
    const char* m_Description;
};

const CFileOption FILE_OPTIONS[] = {
    {"--params", &CEvolveOptions::m_Params, ToTranslate("DATEI.par"),
     ToTranslate("Die Parameter aus dieser Datei statt der Standardparameter")},
    {"--genome", &CEvolveOptions::m_Genome, ToTranslate("DATEI.gen"),
     ToTranslate("Das Startgenom, wenn die Parameter kein zufälliges verlangen")},
    {"--docu", &CEvolveOptions::m_Docu, ToTranslate("VERZEICHNIS"),
     ToTranslate("Verzeichnis der Dokumentation (sonst das Arbeitsverzeichnis)")},
    {"--trace", &CEvolveOptions::m_Trace, ToTranslate("DATEI.csv"),
     ToTranslate("„run,generation,fitness“ je Generation")},
    {"--final-genome", &CEvolveOptions::m_FinalGenome, ToTranslate("DATEI.gen"),
     ToTranslate("Das Genom nach dem letzten Lauf")},
    {"--json", &CEvolveOptions::m_Json, ToTranslate("DATEI.json"),
     ToTranslate("Die Kennzahlen, jeden Lauf und alle Eingaben als ein JSON-Objekt")},
    {"--checkpoint", &CEvolveOptions::m_Checkpoint, ToTranslate("DATEI.pop"),
     ToTranslate("Die Population am Ende jedes Laufs und bei Unterbrechung in diese Datei")},
    {"--resume", &CEvolveOptions::m_Resume, ToTranslate("DATEI.pop"),
     ToTranslate("Das Experiment dieser Populationsdatei fortsetzen")},
    {"--start-population", &CEvolveOptions::m_StartPopulation, ToTranslate("DATEI.pop"),
     ToTranslate("Jeder Lauf beginnt mit der Population dieser Datei")},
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
    command.add_option(Tr("PARCOURS.trl"), options.m_Trail, Tr("Der Parcours der Ameise"))
        ->type_name("")
        ->required()
        ->check(NON_EMPTY);
    for (const CFileOption& file : FILE_OPTIONS)
        AddOptional(command, file.m_Name, options.*file.m_Member, Tr(file.m_Description))
            ->type_name(Tr(file.m_Type))
            ->check(NON_EMPTY);
    AddOptional(command, "--seed", options.m_Seed,
                Tr("Die Saat des Zufallsgenerators statt der Saat der Parameter"))
        ->type_name(Tr("N"))
        ->transform(DecimalIn(0, MAX_SEED));
    command
        .add_option("--checkpoint-every", options.m_nCheckpointEvery,
                    Tr("Die Population auch alle N Generationen eines Laufs sichern"))
        ->type_name(Tr("N"))
        ->transform(DecimalIn(1, MAX_COUNT_VALUE))
        ->needs("--checkpoint");
    command.add_flag("--mark-rule-usage", options.m_bMarkRuleUsage,
                     Tr("Die benutzten Regeln in den Genomdateien markieren"));
    command.add_option("--threads", options.m_nThreads, Tr("Anzahl der Threads"))
        ->type_name(Tr("N"))
        ->transform(DecimalIn(1, MAX_THREADS));
    command.add_flag("--quiet", options.m_bQuiet,
                     Tr("Nur die Zusammenfassung, ohne Zeile je Lauf und Fortschritt"));
}
