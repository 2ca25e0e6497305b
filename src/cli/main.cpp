// zorbel-cli: the engine of the program without a window.
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "platform/Translation.h"

namespace {
const char* const EXIT_STATUSES =
    ToTranslate("Rückgabewert:\n"
                "  0    erfolgreich\n"
                "  1    eine Eingabe nicht lesbar oder eine Ausgabe nicht "
                "geschrieben\n"
                "  2    falscher Aufruf\n"
                "  130  unterbrochen (SIGINT, SIGTERM)");

// The help in German; the subcommands take the formatter, the footer and the
// help option's name from the program when they are added.
void PrepareHelp(CLI::App& program) {
    auto formatter = std::make_shared<CLI::Formatter>();
    formatter->label("Usage", Tr("Aufruf"));
    formatter->label("OPTIONS", Tr("OPTIONEN"));
    formatter->label("SUBCOMMAND", Tr("BEFEHL"));
    formatter->label("Positionals", Tr("Argumente"));
    formatter->label("REQUIRED", Tr("(Pflicht)"));
    program.formatter(formatter);
    program.footer(Tr(EXIT_STATUSES));
    program.set_help_flag("-h,--help", Tr("Diese Hilfe ausgeben"));
    // A flag takes no value: "--quiet=0" would otherwise switch it off. An
    // option given twice counts the last time, as elsewhere on the command line.
    program.option_defaults()
        ->group(Tr("Optionen"))
        ->disable_flag_override()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    program.get_help_ptr()->group(Tr("Optionen"));
}

// The group names the help prints, which options and commands take when they are made.
void NameGroups(CLI::App& program) {
    for (CLI::App* command : program.get_subcommands([](const CLI::App*) { return true; })) {
        command->group(Tr("Befehle"));
        command->get_help_ptr()->group(Tr("Optionen"));
    }
}

// The parser's complaint in German. Words it could not place come first: it
// would otherwise say only that what they stand in place of is missing.
std::string Complaint(CLI::App& program, const CLI::ParseError& error) {
    const std::vector<std::string> left = program.remaining(true);
    if (!left.empty())
        return Tr("unerwartet: ") + CLI::detail::join(left, " ");
    return GermanParseError(error);
}

// The command the error arose in, for the hint where its help is.
std::string CommandName(CLI::App& program) {
    const std::vector<CLI::App*> chosen = program.get_subcommands();
    return chosen.empty() ? "" : chosen.front()->get_name() + " ";
}
} // namespace

int main(int argc, char** argv) {
    StartTranslation();
    CLI::App program(Tr("Zorbel ohne Fenster: Dateien prüfen, Ameisen evolvieren und bewerten."),
                     "zorbel-cli");
    PrepareHelp(program);
    program.set_version_flag("--version", "zorbel-cli " ZORBEL_VERSION,
                             Tr("Versionsnummer ausgeben"));
    program.require_subcommand(1);

    CCommandAction action;
    AddInspectCommand(program, action);
    AddEvolveCommand(program, action);
    AddScoreCommand(program, action);
    AddSweepCommand(program, action);
    AddMergeCommand(program, action);
    NameGroups(program);

    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end parsing as "errors" with status 0.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            program.exit(error, std::cout, std::cerr);
            return CStandardOutput().Report() ? 0 : 1;
        }
        std::cerr << "zorbel-cli: " << Complaint(program, error) << Tr("\nHilfe: zorbel-cli ")
                  << CommandName(program) << "--help\n";
        return 2;
    }
    return action();
}
