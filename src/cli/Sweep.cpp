// zorbel-cli sweep TRAIL.trl --seeds A-B [--vary NAME=LIST ...] [...]: one
// experiment per setting and seed, several at once on threads of this
// process, then the figures over all of them.
#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/SweepRun.h"
#include "lab/study/StudySettings.h"
#include "platform/Translation.h"
#include "platform/UsableCpus.h"

namespace {
constexpr int MAX_JOBS = 256;

// A validator from one of the readers of SeedRange.h.
template <class Parse> CLI::Validator Readable(Parse parse, const std::string& expected) {
    return CLI::Validator(
        [parse, expected](const std::string& text) -> std::string {
            return parse(text) ? "" : Tr("„") + text + Tr("“ ist nicht ") + expected;
        },
        "");
}

const CLI::Validator VARIED_LIST(
    [](const std::string& text) -> std::string {
        std::string error;
        return ParseVaried(text, error) ? "" : error;
    },
    "");
} // namespace

void AddSweepCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "sweep", Tr("Ein Experiment je Saat (mit --vary je Einstellung und Saat), mehrere zugleich "
                    "auf den Kernen dieses Prozesses, dann die Kennzahlen über alle"));
    auto options = std::make_shared<CSweepOptions>();
    options->m_nJobs = UsableCpuCount();
    command->add_option(Tr("PARCOURS.trl"), options->m_Study.m_Trail, Tr("Der Parcours der Ameise"))
        ->type_name("")
        ->required()
        ->check(NON_EMPTY);
    command
        ->add_option_function<std::string>(
            "--params", [options](const std::string& path) { options->m_Study.m_Params = path; },
            Tr("Die Parameter aus dieser Datei statt der Standardparameter; ihre Saat gilt nicht"))
        ->type_name(Tr("DATEI.par"))
        ->check(NON_EMPTY);
    command
        ->add_option_function<std::string>(
            "--genome", [options](const std::string& path) { options->m_Study.m_Genome = path; },
            Tr("Das Startgenom jeder Einstellung, deren Startgenom nicht zufällig ist"))
        ->type_name(Tr("DATEI.gen"))
        ->check(NON_EMPTY);
    command
        ->add_option_function<std::string>(
            "--seeds",
            [options](const std::string& text) {
                options->m_Study.m_Seeds = *ParseSeedRange(text);
            },
            Tr("Die Saaten A bis B, je ein Experiment"))
        ->type_name(Tr("A-B"))
        ->required()
        ->check(Readable(ParseSeedRange, Tr("von der Form A-B mit 0 <= A <= B <= 9999")));
    command
        ->add_option_function<std::vector<std::string>>(
            "--vary",
            [options](const std::vector<std::string>& texts) {
                std::string error;
                for (const std::string& text : texts)
                    options->m_Study.m_Varied.push_back(*ParseVaried(text, error));
            },
            Tr("Eine Parameterstudie: jede Kombination der Werte mit jeder Saat. NAME ist runs, "
               "generations, states, population, parents, mutation, start-genome oder "
               "documentation, LISTE Werte wie 2,4,8 oder von:bis:schritt; mehrmals angebbar, "
               "der erste NAME wechselt am langsamsten; höchstens ") +
                std::to_string(MAX_EXPERIMENTS) + Tr(" Experimente (Einstellungen × Saaten)"))
        ->type_name(Tr("NAME=LISTE"))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        // One list per --vary, so that the trail after it stays the trail.
        ->allow_extra_args(false)
        ->check(VARIED_LIST);
    command
        ->add_option("--jobs", options->m_nJobs, Tr("Experimente zugleich (sonst einer je Kern)"))
        ->type_name(Tr("N"))
        ->transform(DecimalIn(1, MAX_JOBS));
    command
        ->add_option_function<std::string>(
            "--shard",
            [options](const std::string& text) { options->m_Study.m_Shard = *ParseShard(text); },
            Tr("Nur den K-ten von M zusammenhängenden Abschnitten der Experimente"))
        ->type_name(Tr("K/M"))
        ->check(Readable(ParseShard, Tr("von der Form K/M mit 1 <= K <= M")));
    command
        ->add_option("--checkpoint-every", options->m_Study.m_nCheckpointEvery,
                     Tr("Jedes laufende Experiment sichert seine Population alle N Generationen "
                        "in seinem Saatverzeichnis; ein Neustart setzt es dort fort"))
        ->type_name(Tr("N"))
        ->transform(DecimalIn(1, MAX_COUNT_VALUE));
    command
        ->add_option("--out", options->m_Study.m_Out,
                     Tr("Verzeichnis der Ergebnisse (sonst das Arbeitsverzeichnis)"))
        ->type_name(Tr("VERZEICHNIS"))
        ->check(NON_EMPTY);
    command->add_flag("--replace", options->m_Study.m_bReplace,
                      Tr("Ergebnisse anderer Eingaben im Verzeichnis ersetzen, statt abzubrechen"));
    command->callback([&action, options] { action = [options] { return RunSweep(*options); }; });
}
