#pragma once
// The page "Parameter" in the window: forwards every box's text, the radio
// group and the list to g_ParamPage and colours each box as the page says
// (red for a refused text). It holds no state.
class CParamTab {
public:
    void Refresh();
    // The box of this row has a new text, typed or written by the program.
    void Check(int row);
    void TakeStartGenome();
    void TakeDocuLevel();
    void SetStandardValues();
};

extern CParamTab g_ParamTab;
