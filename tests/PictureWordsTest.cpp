#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "StatisticsCases.h"
#include "VariedFixture.h"
#include "lab/pictures/EffortSvg.h"
#include "lab/pictures/StudySvg.h"
#include "platform/Translation.h"

namespace {
// English on screen while it lives, the language asked for before after.
class CEnglishOnScreen {
public:
    CEnglishOnScreen() {
        if (const char* asked = std::getenv("LANGUAGE"))
            m_Asked = asked;
        setenv("LANGUAGE", "en", 1);
        StartTranslation();
    }
    ~CEnglishOnScreen() {
        if (m_Asked)
            setenv("LANGUAGE", m_Asked->c_str(), 1);
        else
            unsetenv("LANGUAGE");
        StartTranslation();
    }
    CEnglishOnScreen(const CEnglishOnScreen&) = delete;
    CEnglishOnScreen& operator=(const CEnglishOnScreen&) = delete;

private:
    std::optional<std::string> m_Asked;
};

// A rate the grid writes with a decimal mark: 33,3 %.
CExperimentStatistics OneInThree() {
    return ComputeStatistics(
        CRunTable{100, 6, {{3, true, 17, 1}, {6, false, 18, 2}, {6, false, 19, 3}}});
}

// The effort's interval without a finite upper end: the legend explains the dashes.
CExperimentStatistics OpenAbove() {
    CExperimentStatistics statistics = HalfSolved();
    statistics.m_EffortInterval95->m_nHigh.reset();
    return statistics;
}

std::string EffortPicture(const CRunTable& table, CWording words) {
    return EffortSvg(EffortCurve(table), ComputeStatistics(table).m_Effort, words);
}

struct CPictureCase {
    const char* m_Name;
    std::function<std::string(CWording)> m_Picture;
    // The default call gives the file's picture.
    std::function<std::string()> m_FilePicture;
    std::vector<const char*> m_English;
};

std::vector<CPictureCase> PictureCases() {
    const CRunTable solved{100, 6, {{2, true, 17, 1}, {4, true, 18, 2}, {6, false, 19, 3}}};
    const CRunTable unsolved{100, 6, {{6, false, 17, 1}}};
    const std::vector<CVaried> bars = {Varied("mutation=2,4,8,16")};
    const CSettingFigures barFigures = {HalfSolved(), Unsolved(), std::nullopt, OpenAbove()};
    const std::vector<CVaried> grid = {Varied("mutation=2,4"), Varied("population=100,200")};
    const CSettingFigures gridFigures = {Unsolved(), HalfSolved(), std::nullopt, OneInThree()};
    return {
        {"effort with its minimum",
         [=](CWording words) { return EffortPicture(solved, words); },
         [=] { return EffortSvg(EffortCurve(solved), ComputeStatistics(solved).m_Effort); },
         {">Generation<", ">Success probability P(M, i)<",
          ">Individuals to be processed I(M, i, z)<", ">Minimum: ", " individuals (generation ",
          ">P(M, i): share of the runs solved by generation i<",
          ">I(M, i, z): individuals for z = 99 %<"}},
        {"effort without a success",
         [=](CWording words) { return EffortPicture(unsolved, words); },
         [=] { return EffortSvg(EffortCurve(unsolved), ComputeStatistics(unsolved).m_Effort); },
         {">No run successful: no computational effort<"}},
        {"a study's bars",
         [=](CWording words) { return StudySvg(bars, barFigures, words); },
         [=] { return StudySvg(bars, barFigures); },
         {">Mutation rate in %<", ">Success rate with 95 % interval<",
          ">Computational effort (individuals), logarithmic<", ">no success<", ">missing<",
          ">Success rate, line: 95 % interval after Wilson<",
          ">Computational effort: individuals for z = 99 %, line: 95 % interval<",
          ">dashed: interval end without a finite value<"}},
        {"a study's grid",
         [=](CWording words) { return StudySvg(grid, gridFigures, words); },
         [=] { return StudySvg(grid, gridFigures); },
         {">Computational effort per setting (individuals for z = 99 %, below it the 95 % "
          "interval), "
          "colour: success rate<",
          ">Mutation rate in %<", ">Population size<", ">missing<", ">Success rate<",
          ">Frame: least computational effort<", ">33.3 %<"}},
    };
}

// Words only the German labels have, wherever they stand in the picture.
const char* const GERMAN_WORDS[] = {
    "Erfolg", "Rechenaufwand",    "Individuen",    "fehlt",           "Läufe",     "Anteil",
    "Strich", "gestrichelt",      "Rahmen",        "Farbe",           "Intervall", "Einstellung",
    "Kein",   "Zu verarbeitende", "Mutationsrate", "Populationsgröße"};
} // namespace

TEST(PictureWordsTest, TheWindowsPictureSpeaksEnglishAndTheFilesStaysGerman) {
    const std::vector<CPictureCase> cases = PictureCases();
    std::vector<std::string> german;
    for (const CPictureCase& test : cases)
        german.push_back(test.m_Picture(AsWritten));
    const CEnglishOnScreen english;
    ASSERT_STREQ(Tr("Erfolgsrate"), "Success rate");
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const CPictureCase& test = cases[k];
        EXPECT_EQ(test.m_FilePicture(), german[k]) << test.m_Name;
        EXPECT_EQ(test.m_Picture(AsWritten), german[k]) << test.m_Name;
        const std::string shown = test.m_Picture(Tr);
        for (const char* text : test.m_English)
            EXPECT_NE(shown.find(text), std::string::npos) << test.m_Name << ": " << text;
        for (const char* word : GERMAN_WORDS)
            EXPECT_EQ(shown.find(word), std::string::npos) << test.m_Name << ": " << word;
    }
}
