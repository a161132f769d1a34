#pragma once
// Base of every object that lives by being updated each step and reports
// when it is done: the tweening bots above all. Everything goes through one
// entry point, fMessage; the owner reads two statuses from it: finished
// (delete me and drop me from your list) and stop this pass.
#include <cstdint>
#include <list>
#include <string>

#include "scene/INTCHAR.h"

namespace KOR {

// Messages passed to fMessage.
inline constexpr int KOR_MSG_UPDATE = 1;        // one update step of sfDt seconds
inline constexpr int KOR_MSG_RENDER = 2;
inline constexpr int KOR_MSG_RENDER_ABS = 4;    // render in absolute position
inline constexpr int KOR_MSG_STOP = 27;         // stop or finish now, where supported
inline constexpr int KOR_MSG_SET_EVENT = 39;    // value carries the KS_EVENT* run on finishing

// Statuses answered by fMessage; anything else means go on.
inline constexpr int KOR_STATUS_FINISHED = -113;
inline constexpr int KOR_STATUS_STOP_PASS = -109;

// Depth of bots: the largest float short of infinity, so they come first in
// update order and last in render order.
inline constexpr float KOR_BOT_Z = 3.4e38f;

class KC_BASE {
 public:
  KC_BASE() = default;
  virtual ~KC_BASE() = default;
  KC_BASE(const KC_BASE&) = delete;
  KC_BASE& operator=(const KC_BASE&) = delete;

  // value is pointer-sized: message 39 passes an event through it.
  virtual int fMessage(int message, float a, float b, float c, uintptr_t value) = 0;

  int fUpdate() { return fMessage(KOR_MSG_UPDATE, 0, 0, 0, 0); }
  int fRenderInAbsolutePos() { return fMessage(KOR_MSG_RENDER_ABS, 0, 0, 0, 0); }

  const std::string& fGetName() const { return m_name; }
  const std::string& fGetLastName() const { return m_lastName; }
  INTCHAR fGetId() const { return m_id; }
  uint8_t fGetUpdt() const { return m_updateLevel; }
  uint8_t fGetRndr() const { return m_renderLevel; }
  float fGetZ() const { return m_z; }
  bool fCheckName(const std::string& text) const { return m_name == text; }
  bool fCheckLastName(const std::string& text) const { return m_lastName == text; }
  bool fCheckId(INTCHAR id) const { return m_id == id; }

  std::string m_name = "nonamed";             // kind name; default "nonamed"
  std::string m_lastName = "nolastname";      // caller-chosen second name; default "nolastname"
  INTCHAR m_id{'n', 'o', 'i', 'd'};           // default "noid"
  int m_reserved = 0;                         // default 0
  uint8_t m_updateLevel = 1;                  // compared with a manager's update filter; default 1
  uint8_t m_renderLevel = 1;                  // compared with a manager's render filter; default 1
  float m_z = 0.0f;                           // depth order key; default 0
  int m_managed = 0;                          // cleared when a manager lets the object go; default 0
  std::list<KC_BASE*> m_children;             // not used by the engine; default empty
};

}  // namespace KOR
