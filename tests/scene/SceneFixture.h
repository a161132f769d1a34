#pragma once
// Helpers of the scene tests: a scripted self-updating object that records
// what it was sent, time steps, and captured log lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/KorGlobals.h"
#include "scene/KC_BASE.h"

namespace scene_test {

// Appends "<name>:<message>" to a shared journal and answers a scripted status.
class PROBE : public KOR::KC_BASE {
 public:
  PROBE(std::vector<std::string>* log, const std::string& name, float z, int answer = 0)
      : journal(log), status(answer) {
    m_name = name;
    m_z = z;
  }
  ~PROBE() override {
    if (journal != nullptr) journal->push_back(m_name + ":deleted");
  }
  int fMessage(int message, float, float, float, uintptr_t) override {
    journal->push_back(m_name + ":" + std::to_string(message));
    return status;
  }

  std::vector<std::string>* journal;
  int status;
};

// Sends update messages with the given step until the object answers -113
// or the cap is reached; returns the number of updates sent.
inline int runUntilDone(KOR::KC_BASE& object, float dt, int cap = 1000) {
  KOR::sfDt = dt;
  for (int n = 1; n <= cap; ++n) {
    if (object.fUpdate() == KOR::KOR_STATUS_FINISHED) return n;
  }
  return cap + 1;
}

inline std::string captureLog(const std::function<void()>& body) {
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

}  // namespace scene_test
