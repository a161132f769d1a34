#pragma once
// A registry of self-updating objects kept in descending depth: update and
// render passes with a level filter, deletion of finished objects, and
// lookup, messaging and removal by name, last name or id. The game keeps
// most of its bots in plain lists and drives them with the list functions
// at the end of this file instead.
#include <deque>
#include <list>
#include <string>
#include <vector>

#include "scene/KC_BASE.h"

namespace KOR {

class KC_BASE_MANAGER {
 public:
  // Filter modes: how an object's level L is compared with the filter F.
  static constexpr int FILTER_AT_MOST = 2;   // L <= F
  static constexpr int FILTER_EQUAL = 3;     // L == F
  static constexpr int FILTER_AT_LEAST = 5;  // L >= F
  static constexpr int FILTER_NOT = 6;       // L != F; any other mode lets everything pass

  KC_BASE_MANAGER() = default;
  ~KC_BASE_MANAGER();
  KC_BASE_MANAGER(const KC_BASE_MANAGER&) = delete;
  KC_BASE_MANAGER& operator=(const KC_BASE_MANAGER&) = delete;

  // The object joins at the back; the next update pass sorts it into place.
  void fPush(KC_BASE* object);
  // Sends message 1 to every object that passes the update filter, deleting
  // finished ones; -109 from an object ends the pass at once (answered too).
  // Objects found out of depth order get sorted after a full pass.
  int fUpdate();
  // Message 2 from the back (lowest depth) to the front, so deeper objects
  // are drawn later, on top; -109 ends the pass.
  int fRender();
  void fSort();
  void fReset() { m_updateFilter = m_renderFilter = 1; }

  // Delivers a message to every object that matches: a non-empty name or
  // last name must be equal, a non-zero id must be equal. With the update or
  // render flag set no object matches. Returns the last status, 0 for none.
  int fSendMessage(int message, float a, float b, float c, uintptr_t value, const std::string& name,
                   const std::string& lastName, INTCHAR id, bool updateFlag, bool renderFlag);
  // The same, but deletes objects that answer -113 and stops at -109.
  // Returns how many objects received the message.
  int fSendAutoMessage(int message, float a, float b, float c, uintptr_t value, const std::string& name,
                       const std::string& lastName, INTCHAR id, bool updateFlag, bool renderFlag);

  KC_BASE* fFindObjtName(const std::string& name) const;
  KC_BASE* fFindObjtById(INTCHAR id) const;
  // Deletes the first object whose name and id are both equal.
  void fDeleteObject(const std::string& name, INTCHAR id);
  // Lets go of (without deleting) the first object with that name, that last
  // name when not empty and that id when not 0; null when none.
  KC_BASE* fRemoveObject(const std::string& name, const std::string& lastName, INTCHAR id);
  // Prints the objects as a table.
  void DEBUG() const;

  size_t fCount() const { return m_objects.size(); }
  KC_BASE* fAt(size_t index) const { return index < m_objects.size() ? m_objects[index] : nullptr; }

  KC_BASE* m_current = nullptr;        // the object being visited; default null
  int m_disorder = 0;                  // pairs out of order in the last update pass; default 0
  KC_BASE* m_previous = nullptr;       // visited before the current one; default null
  int m_updateFilter = 1;              // default 1
  int m_filterMode = FILTER_AT_LEAST;  // default 5
  int m_renderFilter = 1;              // default 1
  int m_inRender = 0;                  // 1 once a render pass has begun; default 0
  std::deque<KC_BASE*> m_objects;      // descending depth, owned; default empty

 private:
  bool passes(int level, int filter) const;
  bool matches(const KC_BASE* object, const std::string& name, const std::string& lastName, INTCHAR id,
               bool updateFlag, bool renderFlag) const;
};

// The process-wide manager, made on first use.
KC_BASE_MANAGER* fGetBaseManager();

// For owners that keep their own list: update each object, deleting and
// dropping those that finish (the next one is still updated); render each in
// absolute position; send one message to each. A null list is ignored.
void fUpdateBaseVector(std::vector<KC_BASE*>* list);
void fUpdateBaseVector(std::list<KC_BASE*>* list);
void fRenderBaseVector(std::vector<KC_BASE*>* list);
void fRenderBaseVector(std::list<KC_BASE*>* list);
void fMessageBaseVector(std::vector<KC_BASE*>* list, int message);
void fMessageBaseVector(std::list<KC_BASE*>* list, int message);

}  // namespace KOR
