// Images through the loader: textures made by a real renderer in a hidden
// GL window, shared by subscriptions and released in bulk; every failure
// hands out the renderer's default texture.
#include <vector>

#include "core/KorGlobals.h"
#include "render/KC_RENDER.h"
#include "render/KC_RENDER_DEVICE.h"
#include "render/KorImage.h"
#include "resources/ResourceFixtures.h"
#include "service/KC_GAME.h"

using namespace RESOURCES_TEST;
using KOR::KS_RESOURCE;
using KOR::KS_TEXTURE;

namespace {

constexpr const char* kPassword = "d_j2h=yYjh=ny2xS9u*f=Z9~ZKPvNsV5n+swhUV4";

// A 2 x 1 PNG: an opaque red pixel, then an opaque blue one.
std::string fTwoPixelPng() {
  // Pixels are stored B, G, R, A, so byte 2 is the first pixel's red and byte 4 is the second
  // pixel's blue, which are the bytes the readback test checks.
  KOR::IMAGE::KS_IMAGE image;
  image.width = 2;
  image.height = 1;
  image.pixels = {0, 0, 255, 255, 255, 0, 0, 255};  // B, G, R, A each
  std::vector<uint8_t> png;
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value. A
  // failed encode is reported, and the function still returns whatever bytes were written.
  EXPECT_TRUE(KOR::IMAGE::fEncodePng(image, png));
  return std::string(png.begin(), png.end());
}

// The hidden window and renderer are created before ResourceTest::SetUp and destroyed after
// ResourceTest::TearDown. This keeps the renderer alive around the loader's whole life, so the
// loader's textures go back to it.
class Images : public ResourceTest {
 protected:
  void SetUp() override {
    // Made first: the game service clears the service pointers it is made with.
    game = KOR::KC_GAME::fGetGame();
    window = KOR::KC_RENDER_DEVICE::fCreateHiddenWindow(64, 64);
    ASSERT_NE(window, nullptr) << "no display: run under xvfb-run";
    render = new KOR::KC_RENDER();
    // The renderer must initialise with 1, and it is published through the global before the
    // loader fixture is set up.
    ASSERT_EQ(render->fInit(window, 0.1f, 0.0f), 1);
    KOR::kcRENDER = render;
    ResourceTest::SetUp();
    // data/btns holds a good PNG and a file that is not an image, both under the test password.
    // data/other is zipped with a different password from the one it is opened with, so opening it
    // succeeds but its entry cannot be read.
    zip("data/btns", kPassword, {{"data/buttons/ok.png", fTwoPixelPng()}, {"data/buttons/bad.png", "not a png"}});
    zip("data/other", "wrong-password", {{"data/buttons/locked.png", fTwoPixelPng()}});
    ASSERT_EQ(loader->fOpenRepository("data/btns", kPassword), 1);
    ASSERT_EQ(loader->fOpenRepository("data/other", kPassword), 1);
    // Every failed image request in these tests must return exactly this pointer.
    fallback = render->fGetDefaultTexture();
    ASSERT_NE(fallback, nullptr);
  }
  void TearDown() override {
    // Textures go back to the renderer that made them, before it ends.
    ResourceTest::TearDown();
    KOR::kcRENDER = nullptr;
    delete render;
    KOR::KC_RENDER_DEVICE::fDestroyWindow(window);
  }
  KS_RESOURCE* resource(const std::string& name) { return loader->fGetResource(name); }

  void* window = nullptr;
  KOR::KC_RENDER* render = nullptr;
  KS_TEXTURE* fallback = nullptr;
  KOR::KC_GAME* game = nullptr;
};

TEST_F(Images, SubscriptionsShareOneTextureUntilClearReleasesIt) {
  KS_TEXTURE* first = loader->fSubscribeImage("data/buttons/ok.png");
  ASSERT_NE(first, fallback);
  EXPECT_EQ(first->fGetWidth(), 2);
  std::vector<uint8_t> pixels;
  ASSERT_TRUE(render->fReadTexture(first, pixels));
  ASSERT_EQ(pixels.size(), 8u);
  EXPECT_EQ(pixels[2], 255);  // red
  EXPECT_EQ(pixels[4], 255);  // blue

  // A pack name, a space and the full entry key reach the same resource. The second subscription
  // therefore returns the same texture, raises the count to 2 and adds no second load.
  EXPECT_EQ(loader->fSubscribeImage("data/btns data/buttons/ok.png"), first);
  KS_RESOURCE* ok = resource("data/buttons/ok.png");
  EXPECT_EQ(ok->subscriptions, 2);
  EXPECT_EQ(ok->kind, KS_RESOURCE::kTexture);
  EXPECT_EQ(loader->fGetSubscribedLoads(), 1);
  // Returns 0 because the image is already loaded; 1 is returned only for a fresh load.
  EXPECT_EQ(loader->fImageLoad("data/buttons/ok.png"), 0);
  EXPECT_EQ(loader->fImageFind("data/buttons/ok.png"), first);

  // The two unsubscribes take the count from 2 to 0. Only the one that reaches zero logs "Fully
  // unscribe", and that line must also be the last of its kind in the output.
  const Captured log = fCapture([&] {
    loader->fUnscribeImage(first);
    loader->fUnscribeImage(first);
  });
  EXPECT_EQ(fCount(log.out, "\nFully unscribe data/buttons/ok.png"), 1) << log.out;
  EXPECT_EQ(log.out.rfind("\nFully unscribe "), log.out.size() - std::string("\nFully unscribe data/buttons/ok.png").size());
  EXPECT_EQ(ok->subscriptions, 0);
  // Reaching zero subscriptions does not unload the texture; only fClear releases it, returning 1
  // for the one resource freed.
  EXPECT_TRUE(ok->ready);

  const Captured cleared = fCapture([&] { EXPECT_EQ(loader->fClear(), 1); });
  EXPECT_NE(cleared.out.find("\nrelease tex data/buttons/ok.png"), std::string::npos) << cleared.out;
  EXPECT_FALSE(ok->ready);
  EXPECT_EQ(loader->fImageFind("data/buttons/ok.png"), fallback);

  // Subscribing after the release reads the pack again, so the load count becomes 2.
  KS_TEXTURE* again = loader->fSubscribeImage("data/buttons/ok.png");
  EXPECT_NE(again, fallback);
  EXPECT_EQ(loader->fGetSubscribedLoads(), 2);
  EXPECT_EQ(ok->subscriptions, 1);
}

TEST_F(Images, FailuresGiveTheDefaultTexture) {
  struct Case {
    const char* name;
    const char* box;  // expected headless box, or "" for none
  };
  // A missing entry, a missing key inside a named pack and bytes that do not decode each raise a
  // headless message box on stderr. The unknown pack, the other malformed names and the
  // undecryptable entry fail without any box.
  const Case cases[] = {
      {"data/buttons/none.png", "message box [No resource]: data/buttons/none.png"},
      {"data/btns none.png", "message box [Not find]: none.png"},
      {"data/ghost data/buttons/ok.png", ""},  // no such pack: quietly nothing
      {"a b c", ""},
      {"data/btns ", ""},
      {"data/buttons/bad.png", "message box [unnamed]: Texture load from memory failed"},
      {"data/buttons/locked.png", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KS_TEXTURE* texture = nullptr;
    const Captured log = fCapture([&] { texture = loader->fSubscribeImage(c.name); });
    EXPECT_EQ(texture, fallback);
    // An empty box string means no message box of any kind may appear.
    if (*c.box) EXPECT_NE(log.err.find(c.box), std::string::npos) << log.err;
    else EXPECT_EQ(log.err.find("message box"), std::string::npos) << log.err;
  }
  // What could not be made stays unloaded and holds nothing, so the default
  // texture belongs to no resource.
  for (const char* name : {"data/buttons/bad.png", "data/buttons/locked.png"}) {
    EXPECT_FALSE(resource(name)->ready);
    EXPECT_EQ(resource(name)->value, nullptr);
  }
  // No failed resource holds the default texture, so looking it up by value finds nothing, and
  // unsubscribing it logs a resource error instead of changing any count.
  EXPECT_EQ(loader->FindResourceByValue(fallback), nullptr);
  const Captured log = fCapture([&] { loader->fUnscribeImage(fallback); });
  EXPECT_NE(log.out.find("\nResource error in fUnscribeImage"), std::string::npos) << log.out;

  // fImageLoad returns -112 for bytes that are not an image, -1 when the entry cannot be found or
  // read, and 1 for a fresh load.
  EXPECT_EQ(loader->fImageLoad("data/buttons/bad.png"), -112);
  EXPECT_EQ(loader->fImageLoad("data/buttons/locked.png"), -1);
  EXPECT_EQ(loader->fImageLoad("data/buttons/none.png"), -1);
  EXPECT_EQ(loader->fImageLoad("data/buttons/ok.png"), 1);
}

TEST_F(Images, FreeReleasesOnlyWhatNobodyHolds) {
  // A null texture is refused with -1, and the message box names the loader's source path and
  // function.
  const Captured log = fCapture([&] { EXPECT_EQ(loader->fImageFree(nullptr), -1); });
  EXPECT_NE(log.err.find("message box [framework/SERVICE/KC_RESOURCE_LOADER]: KC_RESOURCE_LOADER::fFreeImage"),
            std::string::npos)
      << log.err;
  KS_TEXTURE* ok = loader->fSubscribeImage("data/buttons/ok.png");
  // Freeing returns 0 while a subscription holds the image and 1 once none does, after which the
  // resource is unloaded. The fallback belongs to no resource, so freeing it returns 0.
  EXPECT_EQ(loader->fImageFree(ok), 0);
  loader->fUnscribeImage(ok);
  EXPECT_EQ(loader->fImageFree(ok), 1);
  EXPECT_FALSE(resource("data/buttons/ok.png")->ready);
  EXPECT_EQ(loader->fImageFree(fallback), 0);
}

TEST_F(Images, AnImageIsNotLoadedOverAnotherKind) {
  // A resource already loaded as a byte buffer keeps that kind. Asking for it as an image gives
  // the fallback and leaves the buffer in place.
  ASSERT_EQ(loader->fLoadByteBuffer("data/buttons/ok.png"), 1);
  EXPECT_EQ(loader->fSubscribeImage("data/buttons/ok.png"), fallback);
  EXPECT_EQ(resource("data/buttons/ok.png")->kind, KS_RESOURCE::kByteBuffer);
  EXPECT_NE(loader->fFindByteBuffer("data/buttons/ok.png"), nullptr);
}

TEST_F(Images, GameServiceWrappersGoThroughTheLoader) {
  // The game wrappers reach the loader only through this global. Once it is set back to null at
  // the end, fResOpen returns -1 and document lookups return null.
  KOR::kcRESOUCES = loader.get();
  file("data/fonts/f.xml", "<font/>");
  file("data/fonts/s.ogg", "OggS");
  EXPECT_EQ(game->fResOpen("data/fonts"), 1);
  EXPECT_EQ(game->fResOpen("data/fonts", nullptr), 146);
  KS_TEXTURE* ok = game->fResGetImage("data/buttons/ok.png");
  ASSERT_NE(ok, fallback);
  ASSERT_NE(game->fResGetXmlDocument("f.xml"), nullptr);
  EXPECT_EQ(game->fResLoadByteBuffer("s.ogg"), 1);
  // Freeing by name returns false while the image is still subscribed, and the count stays at 1.
  EXPECT_FALSE(game->fResFreeImage(std::string("data/buttons/ok.png")));
  EXPECT_EQ(resource("data/buttons/ok.png")->subscriptions, 1);

  // Widgets give their texture back through the release event; other
  // values are left alone.
  const Captured log = fCapture([&] {
    // ReleaseResource unsubscribes only textures that belong to a resource. A document pointer,
    // the fallback and 0 are ignored, so nothing is logged and the document keeps its
    // subscription.
    KOR::KC_GAME::ReleaseResource(reinterpret_cast<KOR::KU_EVENT_ARG>(loader->fXmlDocFind("f.xml")));
    KOR::KC_GAME::ReleaseResource(reinterpret_cast<KOR::KU_EVENT_ARG>(fallback));
    KOR::KC_GAME::ReleaseResource(0);
  });
  EXPECT_EQ(log.out.find("texture unscribed"), std::string::npos) << log.out;
  EXPECT_EQ(resource("f.xml")->subscriptions, 1);
  KOR::KC_GAME::ReleaseResource(reinterpret_cast<KOR::KU_EVENT_ARG>(ok));
  EXPECT_EQ(resource("data/buttons/ok.png")->subscriptions, 0);

  // The new subscription raises the count to 1; freeing by pointer then returns true and leaves
  // the count at 0.
  game->fResGetImage("data/buttons/ok.png");
  EXPECT_TRUE(game->fResFreeImage(ok));
  EXPECT_EQ(resource("data/buttons/ok.png")->subscriptions, 0);
  KOR::kcRESOUCES = nullptr;
  EXPECT_EQ(game->fResOpen("data/fonts"), -1);
  EXPECT_EQ(game->fResGetXmlDocument("f.xml"), nullptr);
}

}  // namespace
