// The loading screen on a real renderer: the splash pictures are read from
// their files and given back to the renderer when the screen goes, while the
// default texture (what a missing picture would have been) stays.
#include <epoxy/gl.h>
#include <unistd.h>

#include <string>

#include "DisplayFixture.h"
#include "render/KC_SPRITE.h"
#include "shell/LOADING_SCREEN.h"
#include "support/TestFiles.h"

namespace {

using LoadingScreenDisplay = KOR::TEST::DisplayTest;

// Runs the body with the current directory in the given folder.
class InFolder {
 public:
  explicit InFolder(const std::string& path) {
    char* here = getcwd(nullptr, 0);
    previous = here != nullptr ? here : ".";
    free(here);
    EXPECT_EQ(chdir(path.c_str()), 0);
  }
  ~InFolder() { EXPECT_EQ(chdir(previous.c_str()), 0); }

 private:
  std::string previous;
};

TEST_F(LoadingScreenDisplay, SplashesComeFromTheirFilesAndGoBackWhenTheScreenGoes) {
  KOR_TEST::TempFolder folder("kor_loading");
  KOR::IMAGE::KS_IMAGE red = KOR::TEST::fMakeImage(64, 64, std::vector<uint32_t>(64 * 64, 0xFFFF0000u));
  // The image library reads by content, so a PNG under the splash's name will do.
  ASSERT_TRUE(KOR::IMAGE::fSavePng(red, folder / "spl1.jpg"));
  InFolder inside(folder.path());

  auto* screen = new LOADING_SCREEN(nullptr);
  ASSERT_NE(screen->splash1, nullptr);
  EXPECT_EQ(screen->splash2, nullptr);  // missing: dropped, never the default texture
  KOR::KS_TEXTURE* splash = screen->splash1->fGetTexture();
  ASSERT_NE(splash, m_render->fGetDefaultTexture());
  const GLuint name = splash->texture;
  EXPECT_TRUE(glIsTexture(name));
  // With the first splash only, it shows until the second's turn.
  screen->elapsed = 0.5f;
  EXPECT_EQ(screen->fShowing(), 1);
  screen->elapsed = 2.0f;
  EXPECT_EQ(screen->fShowing(), 0);

  delete screen;
  EXPECT_FALSE(glIsTexture(name));
  const GLuint defaultName = m_render->fGetDefaultTexture()->texture;
  EXPECT_TRUE(glIsTexture(defaultName));
}

TEST_F(LoadingScreenDisplay, WithoutTheFirstSplashTheSecondShowsFromTheStart) {
  KOR_TEST::TempFolder folder("kor_loading");
  KOR::IMAGE::KS_IMAGE blue = KOR::TEST::fMakeImage(64, 64, std::vector<uint32_t>(64 * 64, 0xFF0000FFu));
  ASSERT_TRUE(KOR::IMAGE::fSavePng(blue, folder / "spl2.jpg"));
  InFolder inside(folder.path());
  LOADING_SCREEN screen(nullptr);
  EXPECT_EQ(screen.splash1, nullptr);
  ASSERT_NE(screen.splash2, nullptr);
  for (float at : {0.1f, 1.0f, 2.0f}) {
    screen.elapsed = at;
    EXPECT_EQ(screen.fShowing(), 2) << at;
  }
}

}  // namespace
