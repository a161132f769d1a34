// A sound reads its Ogg bytes in place for as long as it lives. Freeing the
// byte buffer while a streamed sound still decoded from it once freed the
// bytes under the sound (a use after free the sanitizer build catches).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/KC_SOUND.h"
#include "audio/KC_SOUND_MIXER.h"
#include "audio/support/OggMaker.h"
#include "core/KorGlobals.h"
#include "files/KS_RESOURCE.h"
#include "resources/ResourceFixtures.h"
#include "service/KC_GAME.h"

namespace {

using namespace KOR;

class SoundBytes : public RESOURCES_TEST::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    ASSERT_EQ(mixer.fInitialise(), 1);
    kcSOUND = &mixer;
    kcRESOUCES = loader.get();
  }
  void TearDown() override {
    kcSOUND = nullptr;
    kcRESOUCES = nullptr;
    ResourceTest::TearDown();
  }

  KC_GAME game;  // made first: it clears the service pointers
  KC_SOUND_MIXER mixer;
};

TEST_F(SoundBytes, FreeingTheBufferLeavesTheBytesASoundStillReads) {
  KOR_TEST::OggTone tone;
  tone.frames = 44100;  // a second: more than the first buffers hold
  const std::vector<unsigned char> ogg = KOR_TEST::fMakeOgg(tone);
  file("music/track.ogg", std::string(ogg.begin(), ogg.end()));
  ASSERT_EQ(loader->fOpenRepository("music", nullptr), 1);

  ASSERT_EQ(game.fResLoadByteBuffer("track.ogg"), 1);
  KC_SOUND* sound = game.fResGetSound("track.ogg", 2, true);
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->fIsReady());
  EXPECT_EQ(loader->fFreeByteBuffer("track.ogg"), 1);
  const KS_RESOURCE* bytes = loader->fGetResource("track.ogg");
  EXPECT_TRUE(bytes->ready) << "the sound still subscribes its bytes";
  EXPECT_EQ(bytes->subscriptions, 1);

  sound->fPlay();
  for (int round = 0; round < 50; ++round) mixer.fUpdate();  // refills from the bytes
  EXPECT_GT(sound->fGetStream().position, 0);
}

}  // namespace
