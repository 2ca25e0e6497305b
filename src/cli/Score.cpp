// zorbel-cli score GENOME.gen TRAIL.trl...: how far a genome gets on trails
// it may never have seen, walked as the fitness walk walks it.
#include <cstdio>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "core/GenFile.h"
#include "core/TrailFile.h"
#include "evolution/GenomeScore.h"
#include "platform/TextFile.h"

namespace {
// The whole file through the program's reader; false after saying why.
template <class Document, class Parse>
bool ReadDocument(const std::string& path, Parse parse, Document& document) {
    std::string bytes;
    CReadError error{0, "Datei kann nicht geöffnet werden"};
    if (ReadWholeFile(path, bytes) && parse(std::string_view(bytes), document, error))
        return true;
    std::cerr << RejectionLine(path, error.Describe()) << '\n';
    return false;
}

struct CScoreArguments {
    std::string m_Genome;
    std::vector<std::string> m_Trails;
};

int RunScore(const CScoreArguments& arguments) {
    CGenDocument genome;
    if (!ReadDocument(arguments.m_Genome, ParseGenFile, genome))
        return 1;
    const std::vector<std::string>& names = arguments.m_Trails;
    // Every trail read before the first line, so that a bad one leaves no partial table.
    std::vector<CTrailDocument> trails(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!ReadDocument(names[i], ParseTrailFile, trails[i]))
            return 1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const CTrailScore score = ScoreOnTrail(genome, trails[i]);
        std::cout << names[i] << ": Etappen " << score.m_nStagesReached << " von "
                  << score.m_nStages << ", Schritte " << score.m_nSteps << '\n';
    }
    return std::fflush(stdout) == 0 && std::cout.good() ? 0 : 1;
}
} // namespace

void AddScoreCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "score", "Ein Genom auf Parcours bewerten: Etappen und Schritte je Parcours");
    auto arguments = std::make_shared<CScoreArguments>();
    command->add_option("GENOM.gen", arguments->m_Genome, "Das Genom der Ameise")
        ->type_name("")
        ->required()
        ->check(NON_EMPTY);
    command->add_option("PARCOURS.trl", arguments->m_Trails, "Die Parcours, einer oder mehrere")
        ->type_name("")
        ->required()
        ->check(NON_EMPTY);
    command->callback(
        [&action, arguments] { action = [arguments] { return RunScore(*arguments); }; });
}
