/*
 * Turns a level's two extra tasks into the start panel's list: fTaskValueText formats each value,
 * and fStartPanelTasks drops zero values and repeats, then sorts what is left.
 */
#include "progress/LevelTasks.h"

#include <algorithm>
#include <cstdio>

std::string fTaskValueText(int kind, int value) {
  if (kind != 1) return std::to_string(value);
  const int minutes = value / 60;
  const int seconds = value % 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds < 0 ? -seconds : seconds);
  return text;
}

std::vector<LEVEL_TASK> fStartPanelTasks(int kind1, int value1, int kind2, int value2) {
  std::vector<LEVEL_TASK> tasks;
  const int kinds[2] = {kind1, kind2};
  const int values[2] = {value1, value2};
  for (int n = 0; n < 2; ++n) {
    // A value of 0 means the level has no such task.
    if (values[n] == 0) continue;
    LEVEL_TASK task{kinds[n], fTaskValueText(kinds[n], values[n])};
    const bool listed = std::any_of(tasks.begin(), tasks.end(), [&task](const LEVEL_TASK& other) {
      return other.kind == task.kind && other.text == task.text;
    });
    if (!listed) tasks.push_back(task);
  }
  std::sort(tasks.begin(), tasks.end(), [](const LEVEL_TASK& a, const LEVEL_TASK& b) {
    // Texts compare character by character, not as numbers, so a moves task "100" sorts before
    // "45".
    return a.text != b.text ? a.text < b.text : a.kind < b.kind;
  });
  return tasks;
}
