#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "files/ElFile.h"
#include "files/ReadError.h"
#include "platform/Assert.h"
#include "platform/Colors.h"

class CCanvas;

constexpr int SIZE_FIELD = 32;
// The field wraps around by masking with SIZE_FIELD - 1 (GetView, the ant's step).
static_assert((SIZE_FIELD & (SIZE_FIELD - 1)) == 0, "SIZE_FIELD must be a power of two");

struct CStage {
    std::int32_t m_Row = 0;
    std::int32_t m_Col = 0;
    // Steps allowed from the previous target, or from the start of the walk, up to this one.
    std::int32_t m_MaxSteps = 1;

    bool operator==(const CStage&) const = default;
};

struct CStageInfo {
    // Also 0 when there are no stages; m_NumberOfStages tells the two cases apart.
    std::int32_t m_CurrentIndex = 0;
    std::int32_t m_MaxSteps = 0;
    std::int32_t m_NumberOfStages = 0;
};

// The marks and stages of a trail file before they replace the trail.
struct CTrailDocument {
    // Cells hold exactly 0 or 1, since GetView adds them up with weights.
    std::uint8_t m_Marks[SIZE_FIELD][SIZE_FIELD] = {};
    std::vector<CStage> m_Stages;

    bool operator==(const CTrailDocument&) const = default;
};

class CTrail {
public:
    CTrail();

    void AttachCanvas(CCanvas* canvas);
    void ClearAll();
    void ToggleMark(int row, int col);
    void ToggleStage(int row, int col);
    void SelectNextStage();
    void SelectPreviousStage();
    void IncreaseMaxSteps();
    void DecreaseMaxSteps();
    void InvertAllMarks();
    CStageInfo GetStageInfo() const;
    // The cast keeps comparisons with the index -1 signed.
    int GetStageCount() const { return static_cast<int>(m_Stages.size()); }
    bool GetFirstStage(CStage& stage);
    bool GetNextStage(CStage& stage);
    int FindStage(int row, int col) const;
    std::string DumpStages() const;

    // The three cells in front of (i, j) = (row, column) for the heading: front-right adds 1,
    // front 2, front-left 4.
    int GetView(int i, int j, int heading) const {
        ZORBEL_ASSERT(i >= 0 && i < SIZE_FIELD && j >= 0 && j < SIZE_FIELD, "Trail");
        const int row = i, col = j;
        // Adding 31 instead of subtracting 1 keeps the sum non-negative: from row 0 it leads to
        // row 31.
        const int up = (row + SIZE_FIELD - 1) & (SIZE_FIELD - 1);
        const int down = (row + 1) & (SIZE_FIELD - 1);
        const int left = (col + SIZE_FIELD - 1) & (SIZE_FIELD - 1);
        const int right = (col + 1) & (SIZE_FIELD - 1);
        switch (heading) {
        case 0:
            // At row 0, column 31 the cells ahead lie in column 0; marks in rows 31 and 0 give 4 +
            // 2 = 6.
            return m_Marks[down][right] + 2 * m_Marks[row][right] + 4 * m_Marks[up][right];
        case 1:
            return m_Marks[up][right] + 2 * m_Marks[up][col] + 4 * m_Marks[up][left];
        case 2:
            return m_Marks[up][left] + 2 * m_Marks[row][left] + 4 * m_Marks[down][left];
        case 3:
            return m_Marks[down][left] + 2 * m_Marks[down][col] + 4 * m_Marks[down][right];
        default:
            ZORBEL_ASSERT(false, "Trail");
            return 0;
        }
    }

    bool IsMarked(int row, int col) const { return m_Marks[row][col] != 0; }
    // Refers to the live list, so edits and loads can invalidate iterators taken from it.
    const std::vector<CStage>& Stages() const { return m_Stages; }
    int CurrentStageIndex() const { return m_CurrentStageIndex; }
    const std::uint8_t (&Marks() const)[SIZE_FIELD][SIZE_FIELD] { return m_Marks; }

    // Menu commands: the dialog chooses the file; the trail changes only when
    // the whole file is valid. A load leaves the index at 0, or -1 without stages.
    CFileOutcome LoadFromFile(CFileDialog& dialog);
    CFileOutcome SaveToFile(CFileDialog& dialog);
    CTrailDocument ToDocument() const;
    void TakeDocument(const CTrailDocument& document);

    // The trail view: incremental drawing on the canvas attached last.
    void SetCanvas(CCanvas* canvas);
    void DrawGrid();
    void DrawToggleMark(int row, int col);
    void DrawStageFrame(int row, int col);
    void DrawCurrentStageFrame(int row, int col);
    void EraseStageFrame(int row, int col);
    void DrawAntDot(int row, int col, TColor color);
    void Redraw();
    void DrawAnt(int row, int col);
    void ResetAntTrace();
    CCanvas* Canvas() const { return m_pCanvas; }

    CElFile m_File;

private:
    void MarkModified() const { m_File.ShowStatus(true); }
    void FillCell(int row, int col, int inset, TColor color);
    void FrameCell(int row, int col, TColor color);

    // Display state of the trail view.
    std::int32_t m_RedRow = -1;
    // Row and column are both -1 until a current stage is framed after DrawGrid.
    std::int32_t m_RedCol = -1;
    // While this is null nothing is painted, but the two records below are still kept.
    CCanvas* m_pCanvas = nullptr;
    // What the picture shows, not what the trail holds; after TakeDocument the two can differ
    // until Redraw.
    std::uint8_t m_DrawnMarks[SIZE_FIELD][SIZE_FIELD] = {};
    // 1 for a frame of either color; m_RedRow and m_RedCol tell which one is red.
    std::uint8_t m_DrawnFrames[SIZE_FIELD][SIZE_FIELD] = {};

    std::uint8_t m_Marks[SIZE_FIELD][SIZE_FIELD] = {};
    // The order in the list is the order in which a walk has to reach the targets.
    std::vector<CStage> m_Stages;
    std::int32_t m_CurrentStageIndex = -1;

    // 1 while there is no previous ant position to repaint.
    std::uint8_t m_AntTraceFresh = 1;
    std::int32_t m_PrevAntRow = 0;
    std::int32_t m_PrevAntCol = 0;
};

// The process's one trail.
extern CTrail g_Trail;
