#pragma once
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
    // The steps of every box; true when its number was taken.
    static bool Accept(int parameter);
    static void Check(int parameter);
};

extern CParamTab g_ParamTab;
