// zorbel-cli inspect FILE: reads a trail, genome or parameter file with the
// program's reader and writes it back with its writer.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "cli/Output.h"
#include "core/GenFile.h"
#include "core/TrailFile.h"
#include "evolution/ParameterFile.h"
#include "platform/Translation.h"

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

// The file through the reader, then the document through the writer to
// standard output; 1 after saying why the reader refused it.
template <class Document, class Parse, class Format>
int Reformat(const std::string& path, Parse parse, std::size_t maxBytes, Format format) {
    const CFileRead<Document> read = ReadInput<Document>(path, parse, maxBytes);
    if (!read.m_Document)
        return 1;
    const std::string out = format(*read.m_Document);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return CStandardOutput().Report() ? 0 : 1;
}

int RunInspect(const std::string& path) {
    const std::string ext = LowerExtension(path);
    if (ext == "trl")
        return Reformat<CTrailDocument>(path, ParseTrailFile, MAX_TRAIL_FILE_BYTES,
                                        FormatTrailFile);
    if (ext == "gen")
        return Reformat<CGenDocument>(path, ParseGenFile, MAX_GEN_FILE_BYTES,
                                      [](const CGenDocument& d) { return FormatGenFile(d); });
    return Reformat<CParameterValues>(path, ParseParameterFile, MAX_PARAMETER_FILE_BYTES,
                                      FormatParameterFile);
}
} // namespace

void AddInspectCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "inspect",
        Tr("Eine Datei mit dem Leser des Programms lesen und mit seinem Schreiber ausgeben"));
    auto path = std::make_shared<std::string>();
    const CLI::Validator known(
        [](const std::string& name) -> std::string {
            const std::string ext = LowerExtension(name);
            return ext == "trl" || ext == "gen" || ext == "par"
                       ? ""
                       : Tr("Endung .trl, .gen oder .par erwartet");
        },
        "");
    command
        ->add_option(Tr("DATEI"), *path, Tr("Parcours (.trl), Genom (.gen) oder Parameter (.par)"))
        ->type_name("")
        ->required()
        ->check(known);
    command->callback([&action, path] { action = [path] { return RunInspect(*path); }; });
}
