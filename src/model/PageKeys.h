#pragma once
#include <string_view>

// The keys the pages take, whatever front end reads them. Each front end
// names its own key codes once; what a key does is the page's.
enum class EPageKey { Up, Down, Left, Right, Space, Enter, PageUp, PageDown, Other };

// From a browser's key name ("ArrowUp", " ", "Enter", "PageDown").
EPageKey PageKeyOfName(std::string_view name);

// The step of an arrow key on a grid (column to the right, row down); 0, 0
// for another key.
struct CGridStep {
    int m_Row = 0;
    int m_Col = 0;
};
CGridStep GridStep(EPageKey key);
bool IsArrow(EPageKey key);
