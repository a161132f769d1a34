#include "core/KC_THREAD.h"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "core/KorLog.h"
#include "platform/Platform.h"

namespace KOR {

namespace {

struct Lock {
  std::recursive_mutex mutex;
  std::atomic<int> depth{0};  // > 0 while some thread holds the lock
};

// Allocated once and never freed: the sound thread runs until the process
// ends and may still take a lock while static objects are being destroyed.
std::array<Lock, 10>& locks() {
  static auto* table = new std::array<Lock, 10>();
  return *table;
}

std::mutex& listGuard() {
  static auto* guard = new std::mutex();
  return *guard;
}

bool validIndex(int index) { return index >= 0 && index <= 9; }

void threadEntry(KC_THREAD* record) {
  record->function(record->argument);
  std::lock_guard<std::mutex> hold(listGuard());
  auto& list = KC_THREAD::threadList();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->threadId == record->threadId) {
      list.erase(it);
      break;
    }
  }
  delete record;
}

}  // namespace

std::list<KC_THREAD*>& KC_THREAD::threadList() {
  static auto* list = new std::list<KC_THREAD*>();
  return *list;
}

size_t KC_THREAD::fThreadCount() {
  std::lock_guard<std::mutex> hold(listGuard());
  return threadList().size();
}

void KC_THREAD::init() { locks(); }

KC_THREAD* KC_THREAD::createThread(ThreadFn function, void* argument) {
  KC_THREAD* record = new KC_THREAD;
  record->function = function;
  record->argument = argument;
  std::lock_guard<std::mutex> hold(listGuard());
  threadList().push_back(record);
  std::thread thread([record] {
    {
      // Wait until the starting thread has filled in the id.
      std::lock_guard<std::mutex> wait(listGuard());
    }
    threadEntry(record);
  });
  record->handle = static_cast<uint64_t>(thread.native_handle());
  record->threadId = static_cast<uint32_t>(std::hash<std::thread::id>{}(thread.get_id()));
  // Engine threads run to the end of the process and are never joined.
  thread.detach();
  return record;
}

void KC_THREAD::lock(int index) {
  if (!validIndex(index)) return;
  Lock& l = locks()[static_cast<size_t>(index)];
  l.mutex.lock();
  l.depth.fetch_add(1);
}

void KC_THREAD::unlock(int index) {
  if (!validIndex(index)) return;
  Lock& l = locks()[static_cast<size_t>(index)];
  l.depth.fetch_sub(1);
  l.mutex.unlock();
}

bool KC_THREAD::isMutexLock(int index) {
  if (!validIndex(index)) {
    fLog("ERROR KC_THREAD::isMutexLock(index)   index - BAD");
    return false;
  }
  return locks()[static_cast<size_t>(index)].depth.load() > 0;
}

void KC_THREAD::sleep(uint32_t milliseconds) { PLATFORM::fSleep(milliseconds); }

}  // namespace KOR
