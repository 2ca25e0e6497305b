// zorbel-cli score GENOME.gen TRAIL.trl...: how far a genome gets on trails
// it may never have seen, walked as the fitness walk walks it.
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "core/GenFile.h"
#include "core/TrailFile.h"
#include "evolution/GenomeScore.h"
#include "platform/Translation.h"

namespace {
struct CScoreArguments {
    std::string m_Genome;
    std::vector<std::string> m_Trails;
};

int RunScore(const CScoreArguments& arguments) {
    const CFileRead<CGenDocument> genome =
        ReadInput<CGenDocument>(arguments.m_Genome, ParseGenFile, MAX_GEN_FILE_BYTES);
    if (!genome.m_Document)
        return 1;
    const std::vector<std::string>& names = arguments.m_Trails;
    // Every trail read before the first line, so that a bad one leaves no partial table.
    std::vector<CTrailDocument> trails;
    for (const std::string& name : names) {
        CFileRead<CTrailDocument> trail =
            ReadInput<CTrailDocument>(name, ParseTrailFile, MAX_TRAIL_FILE_BYTES);
        if (!trail.m_Document)
            return 1;
        trails.push_back(std::move(*trail.m_Document));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const CTrailScore score = ScoreOnTrail(*genome.m_Document, trails[i]);
        std::cout << names[i] << Tr(": Etappen ") << score.m_nStagesReached << Tr(" von ")
                  << score.m_nStages << Tr(", Schritte ") << score.m_nSteps << '\n';
    }
    return CStandardOutput().Report() ? 0 : 1;
}
} // namespace

void AddScoreCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "score", Tr("Ein Genom auf Parcours bewerten: Etappen und Schritte je Parcours"));
    auto arguments = std::make_shared<CScoreArguments>();
    command->add_option(Tr("GENOM.gen"), arguments->m_Genome, Tr("Das Genom der Ameise"))
        ->type_name("")
        ->required()
        ->check(NON_EMPTY);
    command
        ->add_option(Tr("PARCOURS.trl"), arguments->m_Trails,
                     Tr("Die Parcours, einer oder mehrere"))
        ->type_name("")
        ->required()
        ->check(NON_EMPTY);
    command->callback(
        [&action, arguments] { action = [arguments] { return RunScore(*arguments); }; });
}
