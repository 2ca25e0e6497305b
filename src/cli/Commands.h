#pragma once
#include <string>
#include <vector>

// Each command returns the exit status: 0 done, 1 an input file rejected or an
// output not written, 2 bad arguments, 130 interrupted.
int RunInspect(const std::vector<std::string>& args);
int RunEvolve(const std::vector<std::string>& args);
int RunScore(const std::vector<std::string>& args);

// One line naming the file and what is wrong with it, for standard error.
std::string RejectionLine(const std::string& file, const std::string& reason);
