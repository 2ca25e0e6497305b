#include "ModelFixture.h"

#include <fstream>
#include <random>

TempDir::TempDir() {
    std::random_device seed;
    m_Path = std::filesystem::temp_directory_path() /
             ("zorbel-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(m_Path);
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(m_Path, error);
}

std::string TempDir::File(const std::string& name) const {
    return (m_Path / name).string();
}

CFileDialog ScriptedDialog(const std::string& answer) {
    CFileDialog dialog;
    dialog.SetRunner([answer](CFileDialog& d) {
        if (answer.empty())
            return false;
        d.FileName = answer;
        return true;
    });
    return dialog;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CParameterValues ExperimentValues(int runs, int generations, int population, int parents, int seed,
                                  std::uint8_t docu) {
    CParameterValues values;
    values.numberEvolRuns = runs;
    values.maxNumberGenerations = generations;
    values.populationSize = population;
    values.numberParents = parents;
    values.randomSeed = seed;
    values.docuLevel = docu;
    return values;
}
