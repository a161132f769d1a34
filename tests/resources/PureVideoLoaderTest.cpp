// Video textures through the resource loader: made from a folder pack's
// stream, refused from a zip pack (with the reason logged), refused for a
// file that is not a video, and released with their stream.
#include "../render/VideoFixture.h"
#include "core/KorGlobals.h"
#include "render/KC_VIDEOTEXTURE.h"
#include "resources/ResourceFixtures.h"

using namespace RESOURCES_TEST;
using KOR::KS_RESOURCE;

namespace {

// Encrypts the zipped clip and opens its pack.
constexpr const char* kPassword = "zipped-videos";

class VideoLoading : public ResourceTest {};

TEST_F(VideoLoading, FolderPackVideosLoadPlayAndReleaseWithTheirStream) {
  file("data/video/clip.ogv", VIDEO_TEST::fTheora(16, 16, {{100, 90, 200}, {180, 160, 60}}));
  // An empty password opens the folder as a folder pack.
  ASSERT_EQ(loader->fOpenRepository("data/video", ""), 1);
  // A folder pack lists its files by their own names.
  KOR::KC_VIDEOTEXTURE* video = loader->fSubscribeVideoTexture("clip.ogv");
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(video->fIsOpen());
  EXPECT_EQ(video->fGetWidth(), 16);
  // A second subscription returns the same texture and is counted on the same resource.
  EXPECT_EQ(loader->fSubscribeVideoTexture("clip.ogv"), video);
  KS_RESOURCE* resource = loader->fGetResource("clip.ogv");
  EXPECT_EQ(resource->subscriptions, 2);

  video->m_playing = true;
  // sfDt is global: one 0.05 s update decodes one frame, and it is set back to 0 so later tests
  // see no time pass.
  KOR::sfDt = 0.05f;
  video->fUpdate();
  KOR::sfDt = 0.0f;
  EXPECT_EQ(video->fGetFramesDecoded(), 1);

  // Two unsubscriptions balance the two subscriptions, so fClear releases the resource together
  // with its stream.
  loader->fUnscribeVideoTexture(video);
  loader->fUnscribeVideoTexture(video);
  EXPECT_EQ(loader->fClear(), 1);
  EXPECT_FALSE(resource->ready);
  EXPECT_EQ(resource->value, nullptr);
}

TEST_F(VideoLoading, ZipPackVideosAndFilesThatAreNotVideosAreRefused) {
  zip("data/zipped", kPassword, {{"data/zipped/clip.ogv", VIDEO_TEST::fTheora(16, 16, {{100, 90, 200}})}});
  file("data/video/audio.ogv", VIDEO_TEST::fVorbisOnly());
  ASSERT_EQ(loader->fOpenRepository("data/zipped", kPassword), 1);
  ASSERT_EQ(loader->fOpenRepository("data/video", ""), 1);

  // Preset to a non-null value so a null result shows the call itself returned null.
  KOR::KC_VIDEOTEXTURE* zipped = reinterpret_cast<KOR::KC_VIDEOTEXTURE*>(1);
  const Captured fromZip = fCapture([&] { zipped = loader->fSubscribeVideoTexture("data/zipped/clip.ogv"); });
  EXPECT_EQ(zipped, nullptr);
  EXPECT_NE(fromZip.out.find("videos stream from folder packs only"), std::string::npos) << fromZip.out;

  KOR::KC_VIDEOTEXTURE* audio = reinterpret_cast<KOR::KC_VIDEOTEXTURE*>(1);
  // An Ogg file with only a Vorbis stream is refused with "No Theora stream", and its resource is
  // left unloaded.
  const Captured fromAudio = fCapture([&] { audio = loader->fSubscribeVideoTexture("audio.ogv"); });
  EXPECT_EQ(audio, nullptr);
  EXPECT_NE(fromAudio.out.find("No Theora stream"), std::string::npos) << fromAudio.out;
  KS_RESOURCE* resource = loader->fGetResource("audio.ogv");
  EXPECT_FALSE(resource->ready);
  EXPECT_EQ(resource->value, nullptr) << "the stream was closed again";
}

}  // namespace
