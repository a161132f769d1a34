// The base manager's passes, filters, messages and lookups, and the list
// functions owners use for their own bot lists.
#include <list>

#include "SceneFixture.h"
#include "scene/KC_BASE_MANAGER.h"

namespace scene_test {
namespace {

using KOR::KC_BASE_MANAGER;
using J = std::vector<std::string>;

// Journal entries read "name:message", with ":1" from update passes and ":2" from render passes.
// The first fUpdate runs in push order and then sorts by z, largest first. The second update walks
// that list front to back (3, 2, 1), and fRender walks it back to front (1, 2, 3).
TEST(BaseManager, UpdatesInPushOrderOnceThenInDepthOrder) {
  J journal;
  KC_BASE_MANAGER manager;
  manager.fPush(new PROBE(&journal, "one", 1));
  manager.fPush(new PROBE(&journal, "three", 3));
  manager.fPush(new PROBE(&journal, "two", 2));
  manager.fUpdate();
  EXPECT_EQ(journal, (J{"one:1", "three:1", "two:1"}));
  journal.clear();
  manager.fUpdate();
  EXPECT_EQ(journal, (J{"three:1", "two:1", "one:1"}));
  journal.clear();
  manager.fRender();
  EXPECT_EQ(journal, (J{"one:2", "two:2", "three:2"})) << "deeper objects are drawn later";
  EXPECT_EQ(manager.m_inRender, 1);
  EXPECT_EQ(manager.m_disorder, 0);
}

// An object that answers KOR_STATUS_FINISHED is deleted inside the pass, so its ":deleted" entry
// falls between its own update and the next one. Taking it out of the list does not make the pass
// skip "b".
TEST(BaseManager, FinishedObjectsAreDeletedAndTheNextIsStillUpdated) {
  J journal;
  KC_BASE_MANAGER manager;
  manager.fPush(new PROBE(&journal, "a", 3));
  manager.fPush(new PROBE(&journal, "done", 2, KOR::KOR_STATUS_FINISHED));
  manager.fPush(new PROBE(&journal, "b", 1));
  manager.fUpdate();
  EXPECT_EQ(journal, (J{"a:1", "done:1", "done:deleted", "b:1"}));
  EXPECT_EQ(manager.fCount(), 2u);
}

// Render also walks back to front. Over the unsorted list low, stop, after, it reaches "after"
// first, and "stop" then ends the pass before "low".
TEST(BaseManager, StopStatusEndsThePassWithoutSorting) {
  J journal;
  KC_BASE_MANAGER manager;
  manager.fPush(new PROBE(&journal, "low", 1));
  manager.fPush(new PROBE(&journal, "stop", 5, KOR::KOR_STATUS_STOP_PASS));
  manager.fPush(new PROBE(&journal, "after", 9));
  EXPECT_EQ(manager.fUpdate(), KOR::KOR_STATUS_STOP_PASS);
  EXPECT_EQ(journal, (J{"low:1", "stop:1"}));
  EXPECT_EQ(manager.fAt(0)->fGetName(), "low") << "no sort after a stopped pass";

  journal.clear();
  manager.fRender();
  EXPECT_EQ(journal, (J{"after:2", "stop:2"})) << "-109 stops the render pass too";
}

// Under the default filter, update skips an object whose update level is 0, and render skips one
// whose render level is 0.
TEST(BaseManager, FiltersSkipObjectsByLevel) {
  J journal;
  KC_BASE_MANAGER manager;
  auto* sleeper = new PROBE(&journal, "noupdate", 1);
  sleeper->m_updateLevel = 0;
  auto* hidden = new PROBE(&journal, "norender", 1);
  hidden->m_renderLevel = 0;
  manager.fPush(sleeper);
  manager.fPush(hidden);
  manager.fUpdate();
  manager.fRender();
  EXPECT_EQ(journal, (J{"norender:1", "noupdate:2"}));

  struct Mode {
    int mode, filter;
    J expected;
  };
  // The sleeper's update level is 0 and the hidden probe's is its default, which the FILTER_EQUAL
  // case shows is 1. So AT_MOST 0 and NOT 1 both pass only the sleeper, and mode 0 with filter 7
  // passes both.
  const Mode modes[] = {
      {KC_BASE_MANAGER::FILTER_AT_MOST, 0, {"noupdate:1"}},
      {KC_BASE_MANAGER::FILTER_EQUAL, 1, {"norender:1"}},
      {KC_BASE_MANAGER::FILTER_NOT, 1, {"noupdate:1"}},
      {0, 7, {"noupdate:1", "norender:1"}},
  };
  for (const Mode& m : modes) {
    journal.clear();
    manager.m_filterMode = m.mode;
    manager.m_updateFilter = m.filter;
    manager.fUpdate();
    EXPECT_EQ(journal, m.expected) << "mode " << m.mode;
  }
  manager.fReset();
  EXPECT_EQ(manager.m_updateFilter, 1);
  EXPECT_EQ(manager.m_renderFilter, 1);
}

TEST(BaseManager, MessagesReachTheObjectsThatMatch) {
  J journal;
  KC_BASE_MANAGER manager;
  auto* a = new PROBE(&journal, "bot", 1, 7);
  a->m_lastName = "left";
  a->m_id = KOR::INTCHAR('b', 'o', 't', '1');
  auto* b = new PROBE(&journal, "bot", 1, 8);
  b->m_lastName = "right";
  auto* c = new PROBE(&journal, "other", 1, 9);
  manager.fPush(a);
  manager.fPush(b);
  manager.fPush(c);

  // a answers 7, b 8 and c 9. Both "bot" probes get message 27, and the call returns 8, b's
  // answer, not a's 7.
  EXPECT_EQ(manager.fSendMessage(27, 0, 0, 0, 0, "bot", "", 0, false, false), 8);
  EXPECT_EQ(journal, (J{"bot:27", "bot:27"}));
  journal.clear();
  // An empty name with last name "right" reaches only b, and an id alone reaches only a; each adds
  // one journal entry.
  EXPECT_EQ(manager.fSendMessage(27, 0, 0, 0, 0, "", "right", 0, false, false), 8);
  EXPECT_EQ(manager.fSendMessage(27, 0, 0, 0, 0, "", "", KOR::INTCHAR('b', 'o', 't', '1'), false, false), 7);
  EXPECT_EQ(journal.size(), 2u);
  journal.clear();
  EXPECT_EQ(manager.fSendMessage(27, 0, 0, 0, 0, "", "", 0, true, false), 0);
  EXPECT_EQ(manager.fSendMessage(27, 0, 0, 0, 0, "", "", 0, false, true), 0);
  EXPECT_TRUE(journal.empty()) << "the flags' level checks never pass";

  c->status = KOR::KOR_STATUS_FINISHED;
  a->status = KOR::KOR_STATUS_STOP_PASS;
  // Only c is named "other", and its FINISHED answer makes the manager delete it, as the count
  // then shows.
  EXPECT_EQ(manager.fSendAutoMessage(5, 0, 0, 0, 0, "other", "", 0, false, false), 1);
  EXPECT_EQ(manager.fCount(), 2u) << "the finished object is gone";
  EXPECT_EQ(manager.fSendAutoMessage(5, 0, 0, 0, 0, "", "", 0, false, false), 1) << "stops at -109";
}

// A name lookup returns the first of the two "bot" objects. A lookup of "noid" also returns first,
// whose id was never set.
TEST(BaseManager, FindsRemovesAndDeletesObjects) {
  J journal;
  KC_BASE_MANAGER manager;
  auto* first = new PROBE(&journal, "bot", 1);
  auto* second = new PROBE(&journal, "bot", 1);
  second->m_lastName = "named";
  second->m_id = KOR::INTCHAR('i', 'd', '0', '2');
  manager.fPush(first);
  manager.fPush(second);
  EXPECT_EQ(manager.fFindObjtName("bot"), first);
  EXPECT_EQ(manager.fFindObjtName("none"), nullptr);
  EXPECT_EQ(manager.fFindObjtById(KOR::INTCHAR('i', 'd', '0', '2')), second);
  EXPECT_EQ(manager.fFindObjtById(KOR::INTCHAR('n', 'o', 'i', 'd')), first);

  // Removing hands the object back without deleting it. With an empty last name the name alone
  // picks first, and a third call on the empty list gives nullptr.
  EXPECT_EQ(manager.fRemoveObject("bot", "named", 0), second);
  EXPECT_EQ(manager.fCount(), 1u);
  EXPECT_TRUE(journal.empty()) << "removed, not deleted";
  EXPECT_EQ(manager.fRemoveObject("bot", "", 0), first);
  EXPECT_EQ(manager.fRemoveObject("bot", "", 0), nullptr);

  // Pushed back, both objects belong to the manager again. The one still left at the end is
  // deleted with the manager and writes to the journal declared before it.
  manager.fPush(first);
  manager.fPush(second);
  // fDeleteObject needs the id to match as well as the name. "xxxx" leaves both in place, and the
  // id of second deletes only that object.
  manager.fDeleteObject("bot", KOR::INTCHAR('x', 'x', 'x', 'x'));
  EXPECT_EQ(manager.fCount(), 2u);
  manager.fDeleteObject("bot", KOR::INTCHAR('i', 'd', '0', '2'));
  EXPECT_EQ(journal, (J{"bot:deleted"}));
  EXPECT_EQ(manager.fCount(), 1u);
}

// With no objects, DEBUG prints a newline, a separator, the header and two separators, with no
// newline at the end.
TEST(BaseManager, DebugPrintsATable) {
  J journal;  // outlives the manager, whose objects write to it when deleted
  KC_BASE_MANAGER manager;
  const std::string separator = "--------+---------------+---------------+---------------+---------------+";
  const std::string header = "NAME    |   LAST_NAME   |       Z       |     Update    |     Render    | ";
  EXPECT_EQ(captureLog([&] { manager.DEBUG(); }), "\n" + separator + "\n" + header + "\n" + separator + "\n" + separator);
  auto* probe = new PROBE(&journal, "bot", 2.5f);
  probe->m_renderLevel = 0;
  manager.fPush(probe);
  // A row holds name, last name ("nolastname" when unset), z, update level and render level,
  // joined by tab, bar, tab and ending in tab, bar.
  EXPECT_NE(captureLog([&] { manager.DEBUG(); }).find("\nbot\t|\tnolastname\t|\t2.5\t|\t1\t|\t0\t|\n"),
            std::string::npos);
}

// fUpdateBaseVector updates each object in an owner's container and deletes and erases those that
// answer FINISHED, keeping the rest in order.
TEST(BaseManager, ListFunctionsDriveOwnersLists) {
  J journal;
  std::vector<KOR::KC_BASE*> bots = {new PROBE(&journal, "a", 0, KOR::KOR_STATUS_FINISHED),
                                     new PROBE(&journal, "b", 0, KOR::KOR_STATUS_FINISHED),
                                     new PROBE(&journal, "c", 0)};
  KOR::fUpdateBaseVector(&bots);
  EXPECT_EQ(journal, (J{"a:1", "a:deleted", "b:1", "b:deleted", "c:1"}));
  ASSERT_EQ(bots.size(), 1u);
  journal.clear();
  // fRenderBaseVector sends message 4, not the 2 that the manager's render pass sends.
  // fMessageBaseVector sends the given message to each object.
  KOR::fRenderBaseVector(&bots);
  KOR::fMessageBaseVector(&bots, 27);
  EXPECT_EQ(journal, (J{"c:4", "c:27"}));
  KOR::fUpdateBaseVector(static_cast<std::vector<KOR::KC_BASE*>*>(nullptr));

  // The same function takes a std::list. The probe gets its journal only after construction
  // because fMessage writes to it with no null check.
  std::list<KOR::KC_BASE*> others = {new PROBE(nullptr, "x", 0, KOR::KOR_STATUS_FINISHED)};
  static_cast<PROBE*>(others.front())->journal = &journal;
  KOR::fUpdateBaseVector(&others);
  EXPECT_TRUE(others.empty());
  // Nothing owns the plain vector, so the test deletes the surviving probe itself.
  delete bots.front();
}

TEST(BaseManager, IdsPackFourCharactersLowestFirst) {
  EXPECT_EQ(static_cast<int>(KOR::INTCHAR('n', 'o', 'i', 'd')), 0x64696F6E);
  EXPECT_TRUE(KOR::INTCHAR('a', 'b', 'c', 'd') == 0x64636261);
  EXPECT_EQ(KOR::fGetBaseManager(), KOR::fGetBaseManager());
}

}  // namespace
}  // namespace scene_test
