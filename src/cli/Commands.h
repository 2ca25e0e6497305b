#pragma once
#include <functional>

namespace CLI {
class App;
}

// What the command line asks for, run once all of it is parsed. It returns the
// exit status: 0 done, 1 an input file rejected or an output not written,
// 2 bad arguments, 130 interrupted.
using CCommandAction = std::function<int()>;

// Each command adds itself to the program with its arguments, which are its
// usage text too, and sets the action when the command line names it. A new
// command is one such function and one line in main.
void AddInspectCommand(CLI::App& program, CCommandAction& action);
void AddEvolveCommand(CLI::App& program, CCommandAction& action);
void AddScoreCommand(CLI::App& program, CCommandAction& action);
void AddSweepCommand(CLI::App& program, CCommandAction& action);
void AddMergeCommand(CLI::App& program, CCommandAction& action);
