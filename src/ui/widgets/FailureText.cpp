#include "ui/widgets/FailureText.h"

#include <QDir>

#include "evolution/Documentation.h"
#include "files/FileRead.h"

QString FailureText(const QString& heading, const std::vector<CDocuFailure>& failed) {
    QString text = heading;
    for (const CDocuFailure& failure : failed)
        text += QStringLiteral("\n%1: %2")
                    .arg(QDir::toNativeSeparators(QString::fromStdString(failure.m_Path)),
                         QString::fromUtf8(failure.m_Result.Message()));
    return text;
}

QString RejectionText(const CFileRejection& rejection) {
    return QString::fromStdString(rejection.m_File + ": " + rejection.m_Reason);
}
