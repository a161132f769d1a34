#pragma once
// The extra tasks of a level as the start panel lists them.
#include <string>
#include <vector>

struct LEVEL_TASK {
  int kind = 0;      // 1 time, 2 moves, 3 money (the level file's kinds); default 0
  std::string text;  // the value as shown: mm:ss for time, else the integer; default empty
};

// The value as the panels show it: a time task in minutes and seconds, two
// digits each ("02:30" for 150 s), any other the plain integer.
std::string fTaskValueText(int kind, int value);

// The tasks whose value is not 0, ordered by their texts (so "02:30" comes
// before "45") and then by kind; a task equal in kind and text to one
// before it is listed once.
std::vector<LEVEL_TASK> fStartPanelTasks(int kind1, int value1, int kind2, int value2);
