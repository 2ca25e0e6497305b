// zorbel-cli score GENOME.gen TRAIL.trl...: how far a genome gets on trails
// it may never have seen, walked as the fitness walk walks it.
#include <cstdio>
#include <iostream>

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
} // namespace

int RunScore(const std::vector<std::string>& args) {
    bool option = false;
    for (const std::string& arg : args)
        option = option || arg.starts_with("-");
    if (args.size() < 2 || option) {
        std::cerr << "Aufruf: zorbel-cli score GENOM.gen PARCOURS.trl...\n";
        return 2;
    }
    CGenDocument genome;
    if (!ReadDocument(args[0], ParseGenFile, genome))
        return 1;
    // Every trail read before the first line, so that a bad one leaves no partial table.
    std::vector<CTrailDocument> trails(args.size() - 1);
    for (std::size_t i = 1; i < args.size(); ++i)
        if (!ReadDocument(args[i], ParseTrailFile, trails[i - 1]))
            return 1;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const CTrailScore score = ScoreOnTrail(genome, trails[i - 1]);
        std::cout << args[i] << ": Etappen " << score.m_nStagesReached << " von " << score.m_nStages
                  << ", Schritte " << score.m_nSteps << '\n';
    }
    return std::fflush(stdout) == 0 && std::cout.good() ? 0 : 1;
}
