#pragma once
#include <optional>
#include <string>

#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Parameter.h"

// A file an experiment's result names: the path of a file the window opened,
// or the name of one to be written beside the result, and its bytes.
struct CInputFile {
    std::string m_Path;
    std::string m_Bytes;
    bool m_bToWrite = false;
};

// One of the window's files as an experiment started from it: the file its
// slot names (empty without one), whether it had unsaved changes, and the
// document that ran.
template <class Document> struct COpenFile {
    std::string m_Path;
    bool m_bUnsaved = false;
    Document m_Document;
};

// The window's genome was neither opened nor changed: the one zorbel-cli
// starts from without --genome.
bool IsFreshWindowGenome();

// The window's parameters, trail and genome as an experiment of the
// Evolution page starts from them, named as zorbel-cli is given them.
class CWindowInputs {
public:
    // The trail and genome as they are now; values are the experiment's.
    explicit CWindowInputs(const CParameterValues& values);

    const CParameterValues& Values() const { return m_Values; }
    // The trail file the window opened, while it still holds what ran; else
    // the trail that ran, to be written as trail.trl, so that zorbel-cli can
    // run it again.
    CInputFile Trail() const;
    // The start genome likewise (genome.gen); none where the experiment does
    // not start from the window's genome, or starts from a fresh one, as
    // evolve without --genome does.
    std::optional<CInputFile> Genome() const;

private:
    CParameterValues m_Values;
    COpenFile<CTrailDocument> m_Trail;
    std::optional<COpenFile<CGenDocument>> m_Genome;
};
