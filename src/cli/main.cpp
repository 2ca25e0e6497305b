// zorbel-cli: the engine of the program without a window.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "inspect")
        return RunInspect({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "evolve")
        return RunEvolve({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "score")
        return RunScore({args.begin() + 1, args.end()});
    std::cerr
        << "Aufruf: zorbel-cli inspect DATEI\n       zorbel-cli evolve PARCOURS.trl [OPTIONEN]\n"
           "       zorbel-cli score GENOM.gen PARCOURS.trl...\n";
    return 2;
}
