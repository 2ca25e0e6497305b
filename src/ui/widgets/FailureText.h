#pragma once
#include <QString>
#include <vector>

struct CDocuFailure;
struct CFileRejection;

// A message box's text for files that could not be written: the heading,
// then a line per file with the reason the command line gives.
QString FailureText(const QString& heading, const std::vector<CDocuFailure>& failed);
// "file: reason", a file the lab refused to read.
QString RejectionText(const CFileRejection& rejection);
