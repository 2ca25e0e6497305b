#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Ant.h"
#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Documentation.h"
#include "evolution/Evol.h"
#include "evolution/Parameter.h"
#include "model/EvolTab.h"
#include "model/Globals.h"
#include "model/WindowExperiment.h"
#include "platform/FileDialog.h"

// Every model test starts from a fresh process state; the globals it may touch
// are declared by these includes.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGlobals(); }
};

// The engine of the experiment the window's trail, genome and parameters
// describe; none for values it cannot run.
inline std::unique_ptr<CEvol> WindowEvol() {
    if (!CEvol::RejectParameters(g_Param, g_Gen.GetNumStates()).empty())
        return nullptr;
    return std::make_unique<CEvol>(WindowExperimentSetup());
}

// A private directory that disappears with the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::string File(const std::string& name) const;
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// A dialog that answers with a fixed name, or cancels when the name is empty.
CFileDialog ScriptedDialog(const std::string& answer);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

// The standard parameters with these runs, generations, population, parents,
// seed and documentation level.
CParameterValues ExperimentValues(int runs, int generations, int population, int parents, int seed,
                                  std::uint8_t docu);
