#pragma once
#include <cstddef>
#include <cstdint>
#include <list>

namespace KOR {

// Threads and the engine's ten recursive locks (indices 0-9).
// Lock 1 guards the sound mixer and every sound object.
class KC_THREAD {
 public:
  typedef uint32_t (*ThreadFn)(void*);

  uint32_t threadId = 0;        // as the system reports it; default 0
  uint64_t handle = 0;          // native handle of the thread; default 0
  ThreadFn function = nullptr;  // the thread body; default null
  void* argument = nullptr;     // passed to the body; default null

  static void init();
  static KC_THREAD* createThread(ThreadFn function, void* argument);
  static void lock(int index);
  static void unlock(int index);
  static bool isMutexLock(int index);
  static void sleep(uint32_t milliseconds);

  // Records of running threads, in start order.
  static std::list<KC_THREAD*>& threadList();
  // Number of running engine threads, read under the list's guard.
  static size_t fThreadCount();
};

}  // namespace KOR
