#pragma once
#include <cstdint>

class QLineEdit;

// The controller of the page "Parameter": checks every box at each change,
// keeps the last accepted value in g_Param and signals a rejected one with a
// beep and a red box. It holds no state.
class CParamTab {
public:
    void Refresh();
    void CheckNumberEvolRuns();
    void CheckMaxNumberGenerations();
    void CheckNumberAntStates();
    void CheckPopulationSize();
    void CheckNumberParents();
    void CheckMutationRatePercent();
    void CheckRandomSeed();
    void TakeStartGenome();
    void TakeDocuLevel();
    void SetStandardValues();

private:
    // Steps common to every box; true when the box's number was taken.
    static bool Accept(QLineEdit* box, std::int32_t& member, std::int32_t min, std::int32_t max);
    static void Check(QLineEdit* box, std::int32_t& member, std::int32_t min, std::int32_t max);
};

extern CParamTab g_ParamTab;
