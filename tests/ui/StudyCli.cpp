#include "StudyCli.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

QString StudyFixture(const char* name) {
    return QStringLiteral(ZORBEL_FIXTURE_DIR "/") + QLatin1String(name);
}

std::map<QString, QByteArray> Tree(const QString& dir) {
    std::map<QString, QByteArray> files;
    QDirIterator entry(dir, QDir::Files, QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        const QString path = entry.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files[QDir(dir).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

CCliRun RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(ZORBEL_CLI), arguments);
    CCliRun run;
    if (!cli.waitForFinished(STUDY_WAIT))
        return run;
    run.m_nStatus = cli.exitCode();
    run.m_Out = QString::fromUtf8(cli.readAllStandardOutput());
    run.m_Err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

QStringList SweepArguments(const QString& out, const CStudyCase& study) {
    return {"sweep",    StudyFixture("experiment.trl"),
            "--params", StudyFixture(study.m_Parameters),
            "--seeds",  "1-" + QString::number(study.m_nLastSeed),
            "--vary",   "mutation=2,8",
            "--vary",   "population=20,30",
            "--jobs",   "3",
            "--out",    out};
}
