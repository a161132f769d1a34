// The effect bank: what loads, what plays, volumes.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <list>
#include <string>

#include "audio/KC_SOUND.h"
#include "audio/KC_SOUND_MIXER.h"
#include "core/KorGlobals.h"
#include "game/sound/SoundPackFixture.h"
#include "sound/MAHJONG_SOUNDS.h"

using KOR::KC_SOUND;

namespace {

// Each test writes its own audio pack through the fixture, then builds the bank, by which point
// the loader and mixer are already in the service pointers.
class SoundBank : public SOUND_TEST::SoundPackTest {};

TEST_F(SoundBank, SwitchedOffTheBankStaysEmptyAndPlaysNothing) {
  fAudioPack({{"tile_select.ogg", SOUND_TEST::fTone(1)}});
  MAHJONG_SOUNDS bank(false);
  EXPECT_TRUE(bank.empty());
  EXPECT_TRUE(KOR::kcSOUND->fGetSounds().empty());
  EXPECT_TRUE(loader->fGetPacks().empty());  // the pack is not even opened
  bank.Play("tile_select.ogg");
  bank.SetVolume(0.5f);
  // Play still looks the name up, so afterwards the name is present once, with a null value:
  // nothing was loaded.
  EXPECT_EQ(bank.count("tile_select.ogg"), 1u);
  EXPECT_EQ(bank["tile_select.ogg"], nullptr);
}

TEST_F(SoundBank, LoadsEveryEffectInOrderAndKeepsNullForAMissingFile) {
  std::vector<std::pair<std::string, std::string>> entries;
  int seed = 0;
  for (const char* name : MAHJONG_SOUNDS::kEffects) {
    // money.ogg is left out of the pack on purpose; every other effect gets a tone, cycling
    // through four seeds so the files differ.
    if (std::string(name) != "money.ogg") entries.push_back({name, SOUND_TEST::fTone(seed++ % 4)});
  }
  fAudioPack(entries);
  // fCapture collects what the loader prints, so the missing-file message can be checked after the
  // bank is gone.
  RESOURCES_TEST::Captured said = RESOURCES_TEST::fCapture([] {
    MAHJONG_SOUNDS bank(true);
    ASSERT_EQ(bank.size(), 16u);
    EXPECT_EQ(bank["money.ogg"], nullptr);
    std::list<KC_SOUND*> expected;
    for (const char* name : MAHJONG_SOUNDS::kEffects) {
      if (std::string(name) == "money.ogg") continue;
      ASSERT_NE(bank[name], nullptr) << name;
      EXPECT_TRUE(bank[name]->fIsReady()) << name;
      EXPECT_FALSE(bank[name]->fIsStreamed()) << name;
      expected.push_back(bank[name]);
    }
    EXPECT_EQ(KOR::kcSOUND->fGetSounds(), expected);  // made in the table's order
  });
  EXPECT_NE(said.out.find("money.ogg"), std::string::npos);  // the loader tells what is missing
}

TEST_F(SoundBank, PlayRestartsTheEffectAndIgnoresOtherNames) {
  fAudioPack({{"tile_select.ogg", SOUND_TEST::fTone(1)}, {"error.ogg", "not an ogg file at all"}});
  RESOURCES_TEST::Captured said = RESOURCES_TEST::fCapture([] {
    MAHJONG_SOUNDS bank(true);
    KC_SOUND* select = bank["tile_select.ogg"];
    ASSERT_NE(select, nullptr);
    bank.Play("tile_select.ogg");
    EXPECT_TRUE(select->fIsPlaying());
    bank.Play("tile_select.ogg");  // again while playing: starts over, still playing
    EXPECT_TRUE(select->fIsPlaying());
    EXPECT_EQ(SOUND_TEST::SoundPackTest::fState(select), AL_PLAYING);

    // Bytes that are not Ogg Vorbis: a sound that never sounds.
    ASSERT_NE(bank["error.ogg"], nullptr);
    EXPECT_FALSE(bank["error.ogg"]->fIsReady());
    bank.Play("error.ogg");
    EXPECT_FALSE(bank["error.ogg"]->fIsPlaying());

    // Play of an unknown name adds a null entry for it instead of failing, so the size grows by
    // one.
    const size_t before = bank.size();
    bank.Play("no_such_effect.ogg");
    EXPECT_EQ(bank.size(), before + 1);
    EXPECT_EQ(bank["no_such_effect.ogg"], nullptr);
  });
  // The bad-data message appears exactly once across the loading and all the plays.
  EXPECT_EQ(RESOURCES_TEST::fCount(said.out, "\nBad loaded data sound"), 1);
}

TEST_F(SoundBank, VolumeIsClampedToZeroToOne) {
  fAudioPack({{"tile_select.ogg", SOUND_TEST::fTone(1)}, {"money.ogg", SOUND_TEST::fTone(2)}});
  RESOURCES_TEST::fCapture([] {
    MAHJONG_SOUNDS bank(true);
    const struct {
      float asked, gain;
    } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}};
    for (const auto& c : cases) {
      bank.SetVolume(c.asked);
      for (const char* name : {"tile_select.ogg", "money.ogg"})
        EXPECT_FLOAT_EQ(SOUND_TEST::SoundPackTest::fGain(bank[name]), c.gain) << name << " " << c.asked;
    }
  });
}

}  // namespace
