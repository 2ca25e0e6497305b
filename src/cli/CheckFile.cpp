// zorbel-cli inspect FILE: reads a trail, genome or parameter file with the
// program's reader and writes it back with its writer.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "cli/Output.h"
#include "core/GenFile.h"
#include "core/TrailFile.h"
#include "evolution/ParameterFile.h"
#include "platform/TextFile.h"

std::string RejectionLine(const std::string& file, const std::string& reason) {
    return "zorbel-cli: " + file + ": " + reason;
}

namespace {
std::string LowerExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

template <class Document, class Parse, class Format>
bool Reformat(const std::string& bytes, Parse parse, Format format, std::string& out,
              CReadError& error) {
    Document document;
    if (!parse(bytes, document, error))
        return false;
    out = format(document);
    return true;
}
int RunInspect(const std::string& path) {
    const std::string ext = LowerExtension(path);
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        std::cerr << RejectionLine(path, "Datei kann nicht geöffnet werden.") << '\n';
        return 1;
    }
    std::string out;
    CReadError error;
    bool ok = false;
    if (ext == "trl")
        ok = Reformat<CTrailDocument>(bytes, ParseTrailFile, FormatTrailFile, out, error);
    else if (ext == "gen")
        ok = Reformat<CGenDocument>(
            bytes, ParseGenFile, [](const CGenDocument& d) { return FormatGenFile(d); }, out,
            error);
    else
        ok = Reformat<CParameterValues>(bytes, ParseParameterFile, FormatParameterFile, out, error);
    if (!ok) {
        std::cerr << RejectionLine(path, error.Describe()) << '\n';
        return 1;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return CStandardOutput().Report() ? 0 : 1;
}
} // namespace

void AddInspectCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "inspect",
        "Eine Datei mit dem Leser des Programms lesen und mit seinem Schreiber ausgeben");
    auto path = std::make_shared<std::string>();
    const CLI::Validator known(
        [](const std::string& name) -> std::string {
            const std::string ext = LowerExtension(name);
            return ext == "trl" || ext == "gen" || ext == "par"
                       ? ""
                       : "Endung .trl, .gen oder .par erwartet";
        },
        "");
    command->add_option("DATEI", *path, "Parcours (.trl), Genom (.gen) oder Parameter (.par)")
        ->type_name("")
        ->required()
        ->check(known);
    command->callback([&action, path] { action = [path] { return RunInspect(*path); }; });
}
