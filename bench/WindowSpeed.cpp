// "Evolution beschleunigen" in the window against zorbel-cli evolve: the same
// experiment both ways, so the same generations; prints each way's seconds
// (medians of the repeats) and the window's generations per second as a share
// of the command line's.
//   zorbel_window_speed TRAIL.trl PARAMS.par [REPEATS]
// The window runs under Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/EvolSheet.h"
#include "ui/MainWindow.h"
#include "ui/ParamSheet.h"
#include "ui/SplashWindow.h"
#include "ui/widgets/Application.h"

namespace {
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Open(QAction* action, CFileDialog& dialog, const std::string& path) {
    dialog.SetRunner([path](CFileDialog& seam) {
        seam.FileName = path;
        return true;
    });
    action->trigger();
}

// From "Start" to the end of the last run, as the user waits for it.
double WindowSeconds() {
    TForm1& window = *Form1;
    window.PageControl1->setCurrentWidget(window.TabSheetParameter);
    window.PageControl1->setCurrentWidget(window.TabSheetEvolution);
    QElapsedTimer clock;
    clock.start();
    window.TabSheetEvolution->ButtonEvolStart->click();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!window.TimerEvolve->isActive())
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

double CliSeconds(const QString& trail, const QString& params) {
    QProcess cli;
    QElapsedTimer clock;
    clock.start();
    cli.start(QStringLiteral(ZORBEL_CLI),
              {QStringLiteral("evolve"), trail, QStringLiteral("--params"), params});
    cli.waitForFinished(-1);
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zorbel_window_speed TRAIL.trl PARAMS.par [REPEATS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string trail = argv[1], params = argv[2];
    const int repeats = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    TApplication app(argc, argv);
    CWindows windows = StartWindows(app);
    Form2->ButtonStart->click();
    Open(Form1->Parcoursdateiffnen1, Form1->OpenFileDialog, trail);
    Open(Form1->Parameterffnen1, Form1->OpenFileDialog, params);
    Form1->Evolutionbeschleunigen1->trigger();
    std::vector<double> window, cli;
    // Interleaved, so that a busy moment of the machine falls on both.
    for (int k = 0; k < repeats; ++k) {
        window.push_back(WindowSeconds());
        cli.push_back(CliSeconds(QString::fromStdString(trail), QString::fromStdString(params)));
    }
    const double w = Median(window), c = Median(cli);
    std::printf("window %.3f s, zorbel-cli %.3f s: the window makes %.2f of zorbel-cli's "
                "generations per second\n",
                w, c, c / w);
    return 0;
}
