// The music player: the playlist, the shuffled rounds, pause, stop, volume.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "audio/KC_SOUND.h"
#include "game/sound/SoundPackFixture.h"
#include "sound/MAHJONG_MUSIC.h"

using KOR::KC_SOUND;

namespace {

// Only entries from first_track on become tracks, whatever their element name, so intro is left
// out; the bare <track/> and missing.ogg are dropped, which gives track01 to track05 in that order
// once all five files are packed.
const char* const kPlaylist =
    "<MUSIC>\n"
    "\t<intro file=\"track09.ogg\"/>\n"
    "\t<first_track file=\"track01.ogg\"/>\n"
    "\t<track file=\"track02.ogg\"/>\n"
    "\t<track/>\n"
    "\t<track file=\"missing.ogg\"/>\n"
    "\t<other file=\"track03.ogg\"/>\n"
    "\t<track file=\"track04.ogg\"/>\n"
    "\t<track file=\"track05.ogg\"/>\n"
    "</MUSIC>\n";

// Builds a sound pack per test and reads the player's state through its accessors, with helpers
// that stand in for a track ending.
class Music : public SOUND_TEST::SoundPackTest {
 protected:
  // Tracks 01 to `count` (and track09), with or without the playlist.
  void fPack(int count, bool playlist = true) {
    // Names are built as "track0" plus the number, so counts above 9 would not match the playlist;
    // fPack(4) leaves track05 unpacked and the playlist yields four tracks.
    std::vector<std::pair<std::string, std::string>> entries;
    // track09 is always packed so the intro entry has a file, which shows it is skipped for its
    // position and not for being missing.
    for (int i = 1; i <= count; ++i) entries.push_back({"track0" + std::to_string(i) + ".ogg", SOUND_TEST::fTone(i, true)});
    entries.push_back({"track09.ogg", SOUND_TEST::fTone(9, true)});
    if (playlist) entries.push_back({"music.xml", kPlaylist});
    fAudioPack(entries);
  }
  // The index of the track now playing, -1 when none is.
  static int fPlaying(const MAHJONG_MUSIC& music) {
    // Scans every track instead of trusting the current index, so a second track still sounding
    // shows up as a failure.
    int found = -1;
    for (size_t i = 0; i < music.fGetTracks().size(); ++i) {
      if (music.fGetTracks()[i]->fIsPlaying()) {
        EXPECT_EQ(found, -1) << "two tracks play at once";
        found = static_cast<int>(i);
      }
    }
    return found;
  }
  // The current track plays to its end (streams stop themselves there), and
  // the next update picks the next one.
  static int fNext(MAHJONG_MUSIC& music) {
    // Stopping the current stream is treated the same as reaching its end, so the next Update has
    // to choose a new track, and the check confirms the chosen index is the one actually playing.
    music.fGetCurrentSound()->fStop();
    music.Update();
    EXPECT_EQ(fPlaying(music), music.fGetCurrentIndex());
    return music.fGetCurrentIndex();
  }
};

// The constructor starts track 0 at once, yet the played counts stay all zero, so the opening
// track does not count toward a shuffle round.
TEST_F(Music, PlaylistFromFirstTrackOnAndTheFirstStartsAtOnce) {
  fPack(5);
  RESOURCES_TEST::fCapture([this] {
    MAHJONG_MUSIC music("music.xml");
    // From first_track on, any element name; no file or a missing file is left out.
    ASSERT_EQ(music.fGetTracks().size(), 5u);
    for (KC_SOUND* track : music.fGetTracks()) {
      EXPECT_TRUE(track->fIsStreamed());
      EXPECT_EQ(track->fGetBufferCount(), 4);
      EXPECT_EQ(track->fGetBufferSize(), 10024);
    }
    EXPECT_EQ(music.fGetPlayed(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(music.fGetCurrentIndex(), 0);
    EXPECT_EQ(music.fGetCurrentSound(), music.fGetTracks()[0]);
    EXPECT_TRUE(music.fIsMusicOn());
    EXPECT_EQ(fPlaying(music), 0);
    const char* const order[] = {"track01.ogg", "track02.ogg", "track03.ogg", "track04.ogg", "track05.ogg"};
    for (int i = 0; i < 5; ++i) {
      // Pointer equality shows each stream reads the loader's own buffer for its file, which pins
      // the playlist order.
      EXPECT_EQ(static_cast<const void*>(music.fGetTracks()[i]->fGetStream().data),
                static_cast<const void*>(loader->fFindByteBuffer(order[i])))
          << order[i];
    }
  });
}

TEST_F(Music, WithoutAFileNameTheFourDefaultTracksLoad) {
  fPack(4, false);
  RESOURCES_TEST::fCapture([] {
    MAHJONG_MUSIC music(nullptr);
    EXPECT_EQ(music.fGetTracks().size(), 4u);
    EXPECT_TRUE(music.fIsMusicOn());
  });
}

// Every call on a player with no tracks must return quietly; the only trace left is the loader's
// log line.
TEST_F(Music, MissingPlaylistLeavesNoMusicAndNothingFails) {
  fPack(4, false);
  RESOURCES_TEST::Captured said = RESOURCES_TEST::fCapture([] {
    MAHJONG_MUSIC music("music.xml");
    EXPECT_TRUE(music.fGetTracks().empty());
    EXPECT_EQ(music.fGetCurrentSound(), nullptr);
    music.Start();
    music.Update();
    music.Pause();
    music.Pause();
    music.StartTrack(0);
    music.SetVolume(0.5f);
    music.Stop();
    EXPECT_FALSE(music.fIsMusicOn());
  });
  EXPECT_NE(said.out.find("Resource not found music.xml"), std::string::npos);
}

// The shuffle draws from std::rand, so a few seeds are tried; with five tracks only indices 0 to 3
// are drawn, each at most once per round of four, and the first of a new round never repeats the
// last of the one before.
TEST_F(Music, ShuffleNeverRepeatsTheCurrentAndPlaysEachOncePerRound) {
  fPack(5);
  for (unsigned seed : {1u, 7u, 2024u}) {
    RESOURCES_TEST::fCapture([&] {
      std::srand(seed);
      MAHJONG_MUSIC music("music.xml");
      int previous = music.fGetCurrentIndex();
      std::set<int> round;
      int lastOfRound = -1;
      for (int step = 0; step < 40; ++step) {
        const int index = fNext(music);
        EXPECT_NE(index, previous);
        EXPECT_LT(index, 4);  // the fifth track never takes part
        EXPECT_EQ(music.fGetPlayed()[index], 1);
        if (round.empty() && lastOfRound >= 0) {
          EXPECT_NE(index, lastOfRound);
        }
        EXPECT_TRUE(round.insert(index).second) << "twice in one round";
        if (round.size() == 4) {
          round.clear();
          lastOfRound = index;
        }
        previous = index;
      }
    });
  }
}

// A stopped player stays silent on Update; Start then resumes with a different track than the
// first one, here a non-zero index.
TEST_F(Music, UpdateWaitsForTheEndAndDoesNothingWhenStopped) {
  fPack(4);
  RESOURCES_TEST::fCapture([] {
    MAHJONG_MUSIC music("music.xml");
    KC_SOUND* first = music.fGetCurrentSound();
    music.Update();  // still playing
    EXPECT_EQ(music.fGetCurrentSound(), first);
    music.Stop();
    EXPECT_FALSE(music.fIsMusicOn());
    EXPECT_FALSE(first->fIsPlaying());
    music.Update();
    EXPECT_EQ(fPlaying(music), -1);
    music.Start();
    EXPECT_TRUE(music.fIsMusicOn());
    EXPECT_NE(music.fGetCurrentIndex(), 0);
  });
}

// Pause is a toggle: the first call holds the stream at AL_PAUSED, Update leaves it alone, and the
// second call resumes the same track.
TEST_F(Music, PauseTwiceResumesTheSameTrack) {
  fPack(4);
  RESOURCES_TEST::fCapture([] {
    MAHJONG_MUSIC music("music.xml");
    KC_SOUND* first = music.fGetCurrentSound();
    music.Pause();
    EXPECT_FALSE(music.fIsMusicOn());
    EXPECT_EQ(SOUND_TEST::SoundPackTest::fState(first), AL_PAUSED);  // held, not rewound
    music.Update();
    EXPECT_EQ(music.fGetCurrentSound(), first);
    music.Pause();
    EXPECT_TRUE(music.fIsMusicOn());
    EXPECT_EQ(music.fGetCurrentSound(), first);
    EXPECT_EQ(SOUND_TEST::SoundPackTest::fState(first), AL_PLAYING);
  });
}

// Out-of-range indices are ignored, and a directly started track is not marked as played.
TEST_F(Music, StartTrackSwitchesTracksAndTheShuffleGoesOnFromThere) {
  fPack(5);
  RESOURCES_TEST::fCapture([] {
    std::srand(3);
    MAHJONG_MUSIC music("music.xml");
    music.StartTrack(7);  // outside the list
    EXPECT_EQ(music.fGetCurrentIndex(), 0);
    music.StartTrack(4);  // a track beyond the shuffle can still be started
    EXPECT_EQ(fPlaying(music), 4);
    EXPECT_EQ(music.fGetPlayed(), (std::vector<int>{0, 0, 0, 0, 0}));

    // Three tracks of the round played, then the fourth started directly:
    // the shuffle has nothing left but the current track and starts a new round.
    while (std::count(music.fGetPlayed().begin(), music.fGetPlayed().end(), 1) < 3) fNext(music);
    // Finds the lowest index still unplayed after three are marked; starting it directly leaves
    // the shuffle only the current track, so a fresh round begins and exactly one index counts as
    // played.
    int unplayed = 0;
    while (music.fGetPlayed()[unplayed] == 1) ++unplayed;
    music.StartTrack(unplayed);
    const int next = fNext(music);
    EXPECT_NE(next, unplayed);
    EXPECT_EQ(std::count(music.fGetPlayed().begin(), music.fGetPlayed().end(), 1), 1);
  });
}

// With two tracks the shuffle can only alternate: step 0 gives 1, step 1 gives 0, and so on, while
// a single track simply repeats.
TEST_F(Music, ShortPlaylistsStillShuffle) {
  fAudioPack({{"track01.ogg", SOUND_TEST::fTone(1)},
              {"track02.ogg", SOUND_TEST::fTone(2)},
              {"one.xml", "<MUSIC><first_track file=\"track01.ogg\"/></MUSIC>"},
              {"two.xml", "<MUSIC><first_track file=\"track01.ogg\"/><track file=\"track02.ogg\"/></MUSIC>"}});
  RESOURCES_TEST::fCapture([] {
    for (int count : {1, 2}) {
      MAHJONG_MUSIC music(count == 1 ? "one.xml" : "two.xml");
      ASSERT_EQ(music.fGetTracks().size(), static_cast<size_t>(count));
      for (int step = 0; step < 5; ++step) {
        // One track plays again; two take turns.
        EXPECT_EQ(fNext(music), count == 1 ? 0 : (step + 1) % 2) << count;
      }
      music.Stop();
    }
  });
}

// Volume is clamped to the range 0 to 1 and applied as the gain of every track: 1.5 becomes 1 and
// -0.2 becomes 0.
TEST_F(Music, VolumeIsClampedAndReachesEveryTrack) {
  fPack(4);
  RESOURCES_TEST::fCapture([] {
    MAHJONG_MUSIC music("music.xml");
    music.SetVolume(1.5f);
    for (KC_SOUND* track : music.fGetTracks()) EXPECT_FLOAT_EQ(SOUND_TEST::SoundPackTest::fGain(track), 1.0f);
    music.SetVolume(-0.2f);
    for (KC_SOUND* track : music.fGetTracks()) EXPECT_FLOAT_EQ(SOUND_TEST::SoundPackTest::fGain(track), 0.0f);
  });
}

}  // namespace
