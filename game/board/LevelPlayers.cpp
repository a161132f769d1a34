#include "board/LevelPlayers.h"

#include <algorithm>

#include "board/BoardFreeRule.h"
#include "core/KC_RANDOM.h"
#include "progress/PLAYER_PROFILE.h"

namespace {

// The tiles still in play with the counts that decide their freedom. The
// relations between tiles never change during a level, so a removal only
// lowers the counts of the tiles it bore on; the free test then matches the
// board's test against every tile left.
class PLAY_STATE {
 public:
  explicit PLAY_STATE(MAHJONG_LAYOUT& board) {
    for (MAHJONG_CHIP* chip : board.chips) {
      if (!chip->removing) tiles.push_back(chip);
    }
    const size_t n = tiles.size();
    alive.assign(n, 1);
    above.assign(n, 0);
    left.assign(n, 0);
    right.assign(n, 0);
    bearsOn.assign(n, {});
    const BOARD_FREE_LIMITS limits;
    for (size_t t = 0; t < n; ++t) {
      specialsLeft += tiles[t]->special;
      for (size_t o = 0; o < n; ++o) {
        if (o == t) continue;
        const int bearing = fFreeBearing(*tiles[t], *tiles[o], limits);
        if (bearing == bearing_none) continue;
        bearsOn[o].emplace_back(static_cast<int>(t), bearing);
        Count(static_cast<int>(t), bearing, 1);
      }
    }
    specialsAtStart = specialsLeft;
    aliveCount = static_cast<int>(n);
    Classify();
  }

  // Match classes from the tiles' own pairing rule: one representative per
  // class, every tile joins the first class whose representative pairs it.
  void Classify() {
    classOf.assign(tiles.size(), -1);
    std::vector<int> representative;
    for (size_t t = 0; t < tiles.size(); ++t) {
      for (size_t c = 0; c < representative.size() && classOf[t] < 0; ++c) {
        if (tiles[representative[c]]->IsPairFor(tiles[t])) classOf[t] = static_cast<int>(c);
      }
      if (classOf[t] < 0) {
        classOf[t] = static_cast<int>(representative.size());
        representative.push_back(static_cast<int>(t));
      }
    }
    classes = static_cast<int>(representative.size());
  }

  bool Free(int t) const { return alive[t] && above[t] == 0 && !(left[t] > 0 && right[t] > 0); }

  void Remove(int t) {
    alive[t] = 0;
    --aliveCount;
    specialsLeft -= tiles[t]->special;
    for (const auto& [other, bearing] : bearsOn[t]) Count(other, bearing, -1);
  }

  void Restore(int t) {
    for (const auto& [other, bearing] : bearsOn[t]) Count(other, bearing, 1);
    alive[t] = 1;
    ++aliveCount;
    specialsLeft += tiles[t]->special;
  }

  // Tiles that a removal of the pair would set free.
  int Gain(int a, int b) {
    marks.clear();
    for (int t : {a, b}) {
      for (const auto& [other, bearing] : bearsOn[t]) {
        if (other != a && other != b && !Free(other)) marks.push_back(other);
      }
    }
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    Remove(a);
    Remove(b);
    int gained = 0;
    for (int t : marks) gained += Free(t);
    Restore(b);
    Restore(a);
    return gained;
  }

  bool Won() const { return specialsAtStart > 0 ? specialsLeft == 0 : aliveCount == 0; }

  std::vector<MAHJONG_CHIP*> tiles;  // not owned, in the board's order at the start
  std::vector<int> classOf;          // match class of each tile
  int classes = 0;
  std::vector<char> alive;
  int aliveCount = 0;
  int specialsLeft = 0;
  int specialsAtStart = 0;

 private:
  void Count(int t, int bearing, int step) {
    if (bearing & bearing_above) above[t] += step;
    if (bearing & bearing_right) right[t] += step;
    if (bearing & bearing_left) left[t] += step;
  }

  std::vector<int> above, left, right;
  std::vector<std::vector<std::pair<int, int>>> bearsOn;  // (tile, bearing) each tile bears on
  std::vector<int> marks;                                  // scratch of Gain
};

struct PAIR {
  int a = -1;
  int b = -1;
};

// Draws one of `count` equally good candidates as they come: the k-th
// replaces the pick with probability 1/k.
bool fKeep(KOR::KC_RANDOM& choices, int count) { return count == 1 || choices.fRandomI(0, count) == 0; }

PAIR fChoose(PLAY_STATE& s, LEVEL_PLAYER_KIND kind, KOR::KC_RANDOM& choices) {
  std::vector<std::vector<int>> freeOf(static_cast<size_t>(s.classes));
  for (size_t t = 0; t < s.tiles.size(); ++t) {
    if (s.Free(static_cast<int>(t))) freeOf[static_cast<size_t>(s.classOf[t])].push_back(static_cast<int>(t));
  }
  PAIR pick;
  if (kind == player_random) {
    long pairs = 0;
    for (const auto& group : freeOf) {
      const long k = static_cast<long>(group.size());
      pairs += k * (k - 1) / 2;
    }
    if (pairs == 0) return pick;
    long r = pairs == 1 ? 0 : choices.fRandomI(0, static_cast<int>(pairs));
    for (const auto& group : freeOf) {
      for (size_t i = 0; i < group.size(); ++i) {
        for (size_t j = i + 1; j < group.size(); ++j) {
          if (r-- == 0) return {group[i], group[j]};
        }
      }
    }
    return pick;
  }
  bool anySpecial = false;
  for (const auto& group : freeOf) {
    for (size_t i = 0; i < group.size() && !anySpecial; ++i) {
      if (s.tiles[group[i]]->special && group.size() > 1) anySpecial = true;
    }
  }
  int best = -1, ties = 0;
  for (const auto& group : freeOf) {
    for (size_t i = 0; i < group.size(); ++i) {
      for (size_t j = i + 1; j < group.size(); ++j) {
        const int a = group[i], b = group[j];
        if (anySpecial && !s.tiles[a]->special && !s.tiles[b]->special) continue;
        const int gain = s.Gain(a, b);
        if (gain > best) {
          best = gain;
          ties = 1;
          pick = {a, b};
        } else if (gain == best && fKeep(choices, ++ties)) {
          pick = {a, b};
        }
      }
    }
  }
  return pick;
}

// The shuffle bonus as the level runs it: charged and offered at the start;
// spent, it counts removed pairs while its slot is not offered and is offered
// again once the count reaches the requirement. A bonus tile fills the
// charge at once, and a full charge offers the slot.
struct SHUFFLE_BONUS {
  int recover = 0;
  int charge = 0;
  bool offered = false;

  bool Ready() const { return offered && charge == recover; }
  void Use() {
    charge = 0;
    offered = false;
  }
  void PairRemoved(bool bonusTile) {
    if (bonusTile) charge = recover;
    if (offered) return;
    if (charge < recover) ++charge;
    if (charge >= recover) offered = true;
  }
};

}  // namespace

DEAL_SNAPSHOT::DEAL_SNAPSHOT(const MAHJONG_LAYOUT& board) {
  tiles.reserve(board.chips.size());
  for (MAHJONG_CHIP* chip : board.chips) tiles.push_back({chip, chip->type, chip->removing});
}

void DEAL_SNAPSHOT::Restore(MAHJONG_LAYOUT& board) const {
  board.chips.clear();
  for (const TILE& t : tiles) {
    t.chip->type = t.type;
    t.chip->removing = t.removing;
    board.chips.push_back(t.chip);
  }
  board.fCheckIsFreeForAll();
}

LEVEL_PLAY_RESULT fPlayBoard(MAHJONG_LAYOUT& board, LEVEL_PLAYER_KIND kind, const LEVEL_PLAY_RULES& rules,
                             KOR::KC_RANDOM& choices) {
  LEVEL_PLAY_RESULT result;
  PLAY_STATE s(board);
  SHUFFLE_BONUS bonus{rules.recover, rules.recover, true};
  while (!s.Won() && s.aliveCount > 0) {
    const PAIR pair = fChoose(s, kind, choices);
    if (pair.a < 0) {
      // Stuck. A re-deal of an odd number of tiles would drop one; an even
      // board never has one, but the tool must not lose track of its tiles.
      if (!rules.shuffles || !bonus.Ready() || !board.Dealer() || s.aliveCount % 2 != 0) break;
      bonus.Use();
      ++result.shuffles;
      for (size_t t = 0; t < s.tiles.size(); ++t) s.tiles[t]->removing = !s.alive[t];
      const size_t before = board.chips.size();
      board.BuildPath(true);
      if (board.chips.size() != before) break;
      s.Classify();
      continue;
    }
    const bool bonusTile = s.tiles[pair.a]->bonus || s.tiles[pair.b]->bonus;
    s.Remove(pair.a);
    s.Remove(pair.b);
    ++result.pairs;
    bonus.PairRemoved(bonusTile);
  }
  result.won = s.Won();
  return result;
}

int fShuffleRecover() {
  PLAYER_PROFILE player;
  player.CalculateRecoveryRates();
  for (const Bonus& bonus : player.bonuses) {
    if (bonus.id == 2) return bonus.recover;
  }
  return 10;
}
