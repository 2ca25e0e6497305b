#include "cli/SweepRun.h"

#include <iostream>

#include "cli/Output.h"
#include "cli/SaveOutputs.h"
#include "cli/SweepProgress.h"
#include "platform/Interrupt.h"

namespace {
// Refuses the --vary options as a whole or any setting the engine cannot run,
// naming each on standard error: 2, before anything runs; else 0.
int CheckStudy(const CStudyRun& study) {
    if (const std::string wrong = study.VariedFault(); !wrong.empty()) {
        std::cerr << "zorbel-cli: --vary: " << wrong << "\nHilfe: zorbel-cli sweep --help\n";
        return 2;
    }
    const std::vector<std::string> refused = study.RefusedSettings();
    for (const std::string& line : refused)
        std::cerr << "zorbel-cli: " << line << '\n';
    return refused.empty() ? 0 : 2;
}

// Runs the experiments without a result: 0, or 1 after naming the ones that
// failed, or 130 when interrupted.
int RunMissing(CStudyRun& study, int jobs) {
    const std::size_t all = study.Work().size();
    CSweepProgress progress(all - study.Missing().size(), all,
                            study.Request().m_Varied.empty() ? Tr("Saaten") : Tr("Experimente"));
    const CInterruptCatcher interrupt;
    CBatchControl control(jobs, jobs);
    const std::vector<CExperimentEnd> outcomes = study.RunMissing(
        control, [&] { return interrupt.Requested(); },
        [&](std::size_t over) { progress.Show(over); }, {});
    progress.Clear();
    if (interrupt.Requested()) {
        std::cerr << Tr("zorbel-cli: unterbrochen; derselbe Aufruf setzt den Sweep fort.\n");
        return 130;
    }
    int status = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i].m_bFinished)
            continue;
        for (const CDocuFailure& failure : outcomes[i].m_Unwritten)
            ReportUnwritten(failure.m_Path, failure.m_Result);
        const CWorkItem& item = study.Missing()[i];
        const std::string& name = study.Settings()[item.m_nSetting].m_Name;
        std::cerr << "zorbel-cli: " << (name.empty() ? "" : name + ": ") << Tr("Saat ")
                  << item.m_nSeed << Tr(": das Experiment konnte nicht alles schreiben.\n");
        status = 1;
    }
    return status;
}
} // namespace

int RunSweep(const CSweepOptions& options) {
    CStudyRun study(options.m_Study, ZORBEL_VERSION);
    if (!study.Inputs().m_Inputs) {
        ReportRejected(study.Inputs().m_Rejection);
        return 1;
    }
    if (const int status = CheckStudy(study); status != 0)
        return status;
    if (const std::optional<CStudyFault> fault = study.Prepare()) {
        ReportStudyFault(*fault);
        return 1;
    }
    if (!study.Missing().empty())
        if (const int status = RunMissing(study, options.m_nJobs); status != 0)
            return status;
    const std::variant<CStudyResults, CFileRejection> summary = study.Summary();
    if (const auto* missing = std::get_if<CFileRejection>(&summary)) {
        ReportRejected(*missing);
        return 1;
    }
    return SaveStudyOutputs(options.m_Study.m_Out, std::get<CStudyResults>(summary)) ? 0 : 1;
}
