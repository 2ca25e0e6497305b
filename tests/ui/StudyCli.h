#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

// The lab windows' tests against zorbel-cli.

// Long enough for any study of the tests on a busy machine.
constexpr int STUDY_WAIT = 120000;

QString StudyFixture(const char* name);

// Every file below the directory, by its path there.
std::map<QString, QByteArray> Tree(const QString& dir);

struct CCliRun {
    int m_nStatus = -1;
    QString m_Out;
    QString m_Err;
};
CCliRun RunCli(const QStringList& arguments);

// A study quick enough for a test, and one long enough to be paused and stopped.
struct CStudyCase {
    const char* m_Parameters;
    int m_nLastSeed;
};
constexpr CStudyCase QUICK{"sweep.par", 3};
constexpr CStudyCase LONGER{"sweep-slow.par", 30};

// sweep's arguments for the 2 × 2 study of mutation and population the
// window tests set up.
QStringList SweepArguments(const QString& out, const CStudyCase& study = QUICK);
