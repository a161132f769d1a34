// KC_BASE_MANAGER
//   1. passes (update, render, sort)
//   2. messages
//   3. lookup and removal
//   4. the process-wide manager and the list functions
#include "scene/KC_BASE_MANAGER.h"

#include <algorithm>
#include <sstream>

#include "core/KorLog.h"

namespace KOR {

// Every object still in the deque is owned and deleted here. Objects handed back by fRemoveObject
// are no longer in the deque, so they survive.
KC_BASE_MANAGER::~KC_BASE_MANAGER() {
  for (KC_BASE* object : m_objects) delete object;
}

// --- 1. passes -----------------------------------------------------------------

bool KC_BASE_MANAGER::passes(int level, int filter) const {
  // For example, with the default mode FILTER_AT_LEAST and filter 1, level 0 is skipped and levels
  // 1 and up pass. An unknown mode lets every level pass.
  switch (m_filterMode) {
    case FILTER_AT_MOST: return level <= filter;
    case FILTER_EQUAL: return level == filter;
    case FILTER_AT_LEAST: return level >= filter;
    case FILTER_NOT: return level != filter;
    default: return true;
  }
}

void KC_BASE_MANAGER::fPush(KC_BASE* object) {
  // A null pointer is dropped silently. Depth order is only restored once the next fUpdate counts
  // disorder and sorts.
  if (object != nullptr) m_objects.push_back(object);
}

int KC_BASE_MANAGER::fUpdate() {
  m_inRender = 0;
  // An empty list returns before m_previous or the disorder count is touched.
  if (m_objects.empty()) return 0;
  // The depth of the object visited before, kept by value: that object may
  // have been deleted since.
  float previousZ = m_objects.front()->m_z;
  m_previous = m_objects.front();
  for (size_t i = 0; i < m_objects.size();) {
    m_current = m_objects[i];
    // The list is meant to descend in depth, so a larger z than the one before counts as a pair
    // out of order. With z values 5, 3, 4 the 4 counts once, and a sort follows the pass.
    // Filtered-out objects still take part in this check.
    if (m_current->m_z > previousZ) ++m_disorder;
    previousZ = m_current->m_z;
    if (!passes(m_current->m_updateLevel, m_updateFilter)) {
      m_previous = m_current;
      ++i;
      continue;
    }
    const int status = m_current->fMessage(KOR_MSG_UPDATE, 0, 0, 0, 0);
    if (status == KOR_STATUS_FINISHED) {
      // The next object moves into this index and is visited next.
      delete m_current;
      m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(i));
      m_current = nullptr;
      m_previous = nullptr;
      continue;
    }
    // Returning here skips the sort and the reset, so m_disorder carries into the next pass and
    // m_current still points at this object.
    if (status == KOR_STATUS_STOP_PASS) return status;
    m_previous = m_current;
    ++i;
  }
  m_current = nullptr;
  if (m_disorder != 0) fSort();
  m_disorder = 0;
  return 0;
}

int KC_BASE_MANAGER::fRender() {
  m_inRender = 1;
  for (size_t i = m_objects.size(); i-- > 0;) {
    // Guards against the deque having shrunk during an earlier object's render message.
    if (i >= m_objects.size()) continue;
    KC_BASE* object = m_objects[i];
    if (!passes(object->m_renderLevel, m_renderFilter)) continue;
    if (object->fMessage(KOR_MSG_RENDER, 0, 0, 0, 0) == KOR_STATUS_STOP_PASS) return KOR_STATUS_STOP_PASS;
  }
  return 0;
}

void KC_BASE_MANAGER::fSort() {
  // std::sort is not stable, so objects of equal depth may swap places.
  std::sort(m_objects.begin(), m_objects.end(), [](const KC_BASE* a, const KC_BASE* b) { return a->m_z > b->m_z; });
}

// --- 2. messages -----------------------------------------------------------------

bool KC_BASE_MANAGER::matches(const KC_BASE* object, const std::string& name, const std::string& lastName,
                              INTCHAR id, bool updateFlag, bool renderFlag) const {
  if (!name.empty() && object->m_name != name) return false;
  if (!lastName.empty() && object->m_lastName != lastName) return false;
  if (id != 0 && !(object->m_id == id)) return false;
  // The level checks behind these flags never pass.
  return !updateFlag && !renderFlag;
}

int KC_BASE_MANAGER::fSendMessage(int message, float a, float b, float c, uintptr_t value, const std::string& name,
                                  const std::string& lastName, INTCHAR id, bool updateFlag, bool renderFlag) {
  int status = 0;
  for (size_t i = 0; i < m_objects.size(); ++i) {
    KC_BASE* object = m_objects[i];
    if (!matches(object, name, lastName, id, updateFlag, renderFlag)) continue;
    // Each match overwrites status, so only the last matching object's answer is returned.
    // Finished objects are not deleted here.
    status = object->fMessage(message, a, b, c, value);
  }
  return status;
}

int KC_BASE_MANAGER::fSendAutoMessage(int message, float a, float b, float c, uintptr_t value,
                                      const std::string& name, const std::string& lastName, INTCHAR id,
                                      bool updateFlag, bool renderFlag) {
  int received = 0;
  // The index is not advanced after an erase, because the next object has moved into it.
  for (size_t i = 0; i < m_objects.size();) {
    KC_BASE* object = m_objects[i];
    if (!matches(object, name, lastName, id, updateFlag, renderFlag)) {
      ++i;
      continue;
    }
    ++received;
    const int status = object->fMessage(message, a, b, c, value);
    if (status == KOR_STATUS_FINISHED) {
      delete object;
      m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // The object that stopped the pass is already counted in received.
    if (status == KOR_STATUS_STOP_PASS) break;
    ++i;
  }
  return received;
}

// --- 3. lookup and removal ---------------------------------------------------------

KC_BASE* KC_BASE_MANAGER::fFindObjtName(const std::string& name) const {
  for (KC_BASE* object : m_objects) {
    if (object->m_name == name) return object;
  }
  return nullptr;
}

KC_BASE* KC_BASE_MANAGER::fFindObjtById(INTCHAR id) const {
  for (KC_BASE* object : m_objects) {
    if (object->m_id == id) return object;
  }
  return nullptr;
}

void KC_BASE_MANAGER::fDeleteObject(const std::string& name, INTCHAR id) {
  for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
    // Unlike fRemoveObject, both the name and the id must match, and an id of 0 is compared as
    // well. The iterator is not used after the erase, because the function returns.
    if ((*it)->m_name == name && (*it)->m_id == id) {
      delete *it;
      m_objects.erase(it);
      return;
    }
  }
}

KC_BASE* KC_BASE_MANAGER::fRemoveObject(const std::string& name, const std::string& lastName, INTCHAR id) {
  for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
    KC_BASE* object = *it;
    if (object->m_name != name) continue;
    if (!lastName.empty() && object->m_lastName != lastName) continue;
    if (id != 0 && !(object->m_id == id)) continue;
    m_objects.erase(it);
    // The caller now owns the object; the destructor will not delete it.
    object->m_managed = 0;
    return object;
  }
  return nullptr;
}

void KC_BASE_MANAGER::DEBUG() const {
  const std::string separator = "--------+---------------+---------------+---------------+---------------+";
  fLog(separator);
  fLog("NAME    |   LAST_NAME   |       Z       |     Update    |     Render    | ");
  fLog(separator);
  for (const KC_BASE* object : m_objects) {
    std::ostringstream line;
    line << object->m_name << "\t|\t" << object->m_lastName << "\t|\t" << object->m_z << "\t|\t"
         << static_cast<int>(object->m_updateLevel) << "\t|\t" << static_cast<int>(object->m_renderLevel) << "\t|";
    fLog(line.str());
  }
  fLog(separator);
}

// --- 4. the process-wide manager and the list functions ---------------------------

KC_BASE_MANAGER* fGetBaseManager() {
  // A function-local static: it is built on the first call, its initialisation is thread-safe
  // since C++11, and at exit its destructor deletes whatever objects remain.
  static KC_BASE_MANAGER manager;
  return &manager;
}

namespace {

template <typename LIST>
void updateList(LIST* list) {
  if (list == nullptr) return;
  // Null entries are skipped and kept. erase returns the following element, so the object after a
  // finished one is still updated in the same call. This works for both vector and list.
  for (auto it = list->begin(); it != list->end();) {
    if (*it != nullptr && (*it)->fUpdate() == KOR_STATUS_FINISHED) {
      delete *it;
      it = list->erase(it);
    } else {
      ++it;
    }
  }
}

template <typename LIST>
void renderList(LIST* list) {
  if (list == nullptr) return;
  for (KC_BASE* object : *list) {
    // Sends message 4 (absolute position), not the manager's message 2.
    if (object != nullptr) object->fRenderInAbsolutePos();
  }
}

template <typename LIST>
void messageList(LIST* list, int message) {
  if (list == nullptr) return;
  for (KC_BASE* object : *list) {
    // Statuses are ignored here, so an object that answers finished stays in the list.
    if (object != nullptr) object->fMessage(message, 0, 0, 0, 0);
  }
}

}  // namespace

// Each overload just instantiates the matching template for its container.
void fUpdateBaseVector(std::vector<KC_BASE*>* list) { updateList(list); }
void fUpdateBaseVector(std::list<KC_BASE*>* list) { updateList(list); }
void fRenderBaseVector(std::vector<KC_BASE*>* list) { renderList(list); }
void fRenderBaseVector(std::list<KC_BASE*>* list) { renderList(list); }
void fMessageBaseVector(std::vector<KC_BASE*>* list, int message) { messageList(list, message); }
void fMessageBaseVector(std::list<KC_BASE*>* list, int message) { messageList(list, message); }

}  // namespace KOR
