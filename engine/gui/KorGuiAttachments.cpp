/*
 * Keeps a list of release callbacks for each widget. fAttach appends to a widget's list.
 * fReleaseAttachments runs that list once, in the order the callbacks were attached, then forgets
 * it.
 */
#include "gui/KorGuiAttachments.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace KOR::GUI {

namespace {

std::unordered_map<const KC_GUI_OBJECT*, std::vector<std::function<void()>>>& attachments() {
  // The table is allocated and never deleted, so it still exists when widgets are destroyed during
  // program exit.
  static auto* table = new std::unordered_map<const KC_GUI_OBJECT*, std::vector<std::function<void()>>>();
  return *table;
}

}  // namespace

void fAttach(const KC_GUI_OBJECT* owner, std::function<void()> release) {
  if (owner != nullptr && release) attachments()[owner].push_back(std::move(release));
}

void fReleaseAttachments(const KC_GUI_OBJECT* owner) {
  auto& table = attachments();
  if (table.empty()) return;
  const auto found = table.find(owner);
  if (found == table.end()) return;
  // The list is moved out and its entry erased before any callback runs. A callback that attaches
  // or releases for any widget therefore cannot disturb this loop.
  std::vector<std::function<void()>> releases = std::move(found->second);
  table.erase(found);
  for (std::function<void()>& release : releases) release();
}

}  // namespace KOR::GUI
