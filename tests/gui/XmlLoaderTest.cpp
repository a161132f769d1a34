// Widget trees from XML: the tree's shape, positions and settings, short
// settings skipped with a log line, script slots, and a reload that gives
// back every font, script event and subscription (checked by the leak
// checker in the sanitizer build and by the subscription counts here).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "../font/FontFixture.h"
#include "core/KorGlobals.h"
#include "font/KC_FONT.h"
#include "gui/KC_GUI.h"
#include "gui/KC_GUI_BUTTON5.h"
#include "gui/KC_GUI_IMAGE.h"
#include "gui/KC_GUI_LABEL.h"
#include "gui/KC_GUI_LAYOUT.h"
#include "gui/KC_GUI_LINEBOX.h"
#include "gui/KC_GUI_PANEL.h"
#include "gui/KC_GUI_WLABEL.h"
#include "gui/KC_GUI_XML_LOADER.h"
#include "resources/ResourceFixtures.h"

namespace {

using namespace KOR;
using namespace RESOURCES_TEST;

// Tags and screen names mix cases, and tests ask for MAIN and main, so both match whatever the
// case. The last three entries of Main are skipped: a BUTTON5 without ID, an IMAGE without TEXTURE
// and an unknown tag. The LABEL's five-number TRANSFORM and three-number FONT_COLOR are too short.
const char* kScreens = R"(<screens>
  <screen NAME="other"><image ID="99" TEXTURE="back.png"/></screen>
  <Screen NAME="Main">
    <PANEL ID="1" TEXTURE="back.png">
      <POSITION>100 50</POSITION>
      <CONTEXT>
        <button5 ID="2" TEXTURE="strip.png" ENABLE="false">
          <POSITION>10 20</POSITION>
          <SCRIPTS><S EVENT="down">on_press</S><S EVENT="UP">on_click</S></SCRIPTS>
        </button5>
        <WLABEL ID="3" FONT="font.xml" FONT_TEXTURE="font.png" TEXT="%n%s 50%" FONT_COLOR="255 10 20 30"/>
        <LABEL ID="4" FONT="font.xml" TEXTURE="font.png" TEXT="%n" FONT_COLOR="1 2 3">
          <TRANSFORM>1 2 3 4 5</TRANSFORM>
        </LABEL>
      </CONTEXT>
    </PANEL>
    <IMAGE ID="5" TEXTURE="back.png" VISIBLE="false">
      <TRANSFORM>300 200 0 0 0 0 0 0 1.5 2 2 1</TRANSFORM>
    </IMAGE>
    <LINEBOX ID="6" TEXTURE="back.png" FONT="font.xml" FONT_TEXTURE="font.png" MAXLEN="4" TEXT="AB"/>
    <BUTTON5 TEXTURE="strip.png"/>
    <IMAGE ID="7"/>
    <UNKNOWN ID="8"/>
  </Screen>
</screens>)";

// Each test gets a folder pack in data/ui with a font description and three image files never
// decoded, as no renderer runs; kcRESOUCES points at this loader until TearDown restores it.
class XmlLoader : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    file("data/ui/font.xml", FONT_TEST::fDescription(FONT_TEST::fTestGlyphs()));
    file("data/ui/back.png", "not decoded without a renderer");
    file("data/ui/strip.png", "not decoded without a renderer");
    file("data/ui/font.png", "not decoded without a renderer");
    // A folder pack lists its files by their own names.
    ASSERT_EQ(loader->fOpenRepository("data/ui", ""), 1);
    saved = kcRESOUCES;
    kcRESOUCES = loader.get();
    ASSERT_TRUE(document.load_string(kScreens));
  }
  void TearDown() override {
    kcRESOUCES = saved;
    ResourceTest::TearDown();
  }
  // Reads the live subscription count of the font description resource.
  int fontSubscriptions() { return loader->fGetResource("font.xml")->subscriptions; }

  KC_RESOURCE_LOADER* saved = nullptr;
  pugi::xml_document document;
};

TEST_F(XmlLoader, ScreenBuildsTheTreeWithPositionsAndSettings) {
  KC_GUI gui;
  Captured log;
  // The captured output holds the loader's log, which the skipped-setting checks search.
  log = fCapture([&] { ASSERT_TRUE(KC_GUI_XML_LOADER::fInitGUI(&gui, document.child("screens"), "MAIN")); });

  // The top-level list is reached through the panel's m_parent; three widgets remain there.
  const std::list<KC_GUI_OBJECT*>& top = gui.fGetControl(1)->m_parent->fGetControls();
  ASSERT_EQ(top.size(), 3u) << "panel, image, line box; the rest are skipped";
  auto* panel = dynamic_cast<KC_GUI_PANEL*>(gui.fGetControl(1));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->fGetControls().size(), 3u);
  EXPECT_FLOAT_EQ(panel->fGetPos().x, 100.0f);
  auto* button = dynamic_cast<KC_GUI_BUTTON5*>(gui.fGetControl(2));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->m_parent, panel);
  EXPECT_FALSE(button->fGetEnabled());
  // ENABLE="false" leaves the button disabled in BTN_NOT_ACTIVE.
  EXPECT_EQ(button->fGetState(), KETEC::BTN_NOT_ACTIVE);
  // The button's POSITION (10,20) adds to the panel's (100,50): absolute 110 and 70.
  EXPECT_FLOAT_EQ(button->fGetTransform()->fGetAbsoluteTransform().pos.x, 110.0f);
  EXPECT_FLOAT_EQ(button->fGetTransform()->fGetAbsoluteTransform().pos.y, 70.0f);
  ASSERT_NE(button->m_onPress, nullptr);
  EXPECT_EQ(button->m_onPress->name, "on_press");
  // A script slot keeps the element text as name and the widget's address as default argument;
  // running it returns 0.
  EXPECT_EQ(button->m_onPress->defaultArgument, reinterpret_cast<KU_EVENT_ARG>(button));
  ASSERT_NE(button->m_onClick, nullptr);
  EXPECT_EQ(fRun(button->m_onClick, 0), 0) << "script slots do nothing when run";

  auto* wide = dynamic_cast<KC_GUI_WLABEL*>(gui.fGetControl(3));
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(wide->fGetFont(), nullptr);
  // FONT_COLOR 255 10 20 30 packs into 0xFF0A141E, the first number in the top byte; the text
  // keeps its percent signs as written.
  EXPECT_EQ(wide->fGetFont()->fGetColor(), 0xFF0A141Eu);
  EXPECT_EQ(wide->fGetText(), u"%n%s 50%");
  auto* label = dynamic_cast<KC_GUI_LABEL*>(gui.fGetControl(4));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->fGetTransform()->pos.x, 0.0f) << "a short TRANSFORM changes nothing";
  EXPECT_NE(log.out.find("TRANSFORM skipped"), std::string::npos) << log.out;
  EXPECT_NE(log.out.find("FONT_COLOR skipped"), std::string::npos) << log.out;

  auto* image = dynamic_cast<KC_GUI_IMAGE*>(gui.fGetControl(5));
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->fIsVisible());
  // The twelve-number TRANSFORM yields position x 300 and scale x 2.
  EXPECT_FLOAT_EQ(image->fGetTransform()->pos.x, 300.0f);
  EXPECT_FLOAT_EQ(image->fGetTransform()->scale.x, 2.0f);
  auto* box = dynamic_cast<KC_GUI_LINEBOX*>(gui.fGetControl(6));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->fGetMaxLen(), 4);
  // Not built: id 7 lacks TEXTURE, id 8 has an unknown tag, id 99 is on the other screen.
  EXPECT_EQ(gui.fGetControl(7), nullptr) << "an image without its texture";
  EXPECT_EQ(gui.fGetControl(8), nullptr);
  EXPECT_EQ(gui.fGetControl(99), nullptr) << "another screen";
  gui.fRender();  // no renderer: nothing drawn, nothing read as a format
}

TEST_F(XmlLoader, ReloadGivesBackFontsScriptsAndSubscriptions) {
  KC_GUI gui;
  const pugi::xml_node screens = document.child("screens");
  fCapture([&] { KC_GUI_XML_LOADER::fInitGUI(&gui, screens, "main"); });
  // After the first load the description holds no subscription; three reloads then rebuild widget
  // 3 and leave the last-event id at 0.
  EXPECT_EQ(fontSubscriptions(), 0) << "a description is read once while its font is built";
  for (int i = 0; i < 3; ++i) fCapture([&] { KC_GUI_XML_LOADER::fInitGUI(&gui, screens, "main"); });
  ASSERT_NE(gui.fGetControl(3), nullptr);
  EXPECT_EQ(gui.fGetID(), 0u);
  // Another screen replaces everything.
  fCapture([&] { EXPECT_TRUE(KC_GUI_XML_LOADER::fInitGUI(&gui, screens, "other")); });
  EXPECT_EQ(gui.fGetControl(1), nullptr);
  EXPECT_NE(gui.fGetControl(99), nullptr);
  // An unknown screen name makes fInitGUI return false yet still empties the GUI, so widget 99 is
  // gone.
  fCapture([&] { EXPECT_FALSE(KC_GUI_XML_LOADER::fInitGUI(&gui, screens, "none")); });
  EXPECT_EQ(gui.fGetControl(99), nullptr);
}

// The row is 200 by 50 and each image 40 by 20; the expected positions follow each child's hot
// spot and margin. The sum width 80 is the two image widths alone, without the margins 5 and 10.
TEST(GuiLayout, BoxesPlaceChildrenInOrderAndRefuseWhatDoesNotFit) {
  KS_TEXTURE square{0, 40, 20};
  KS_TEXTURE wide{0, 300, 20};
  KC_GUI_HBOX_LAYOUT row(1, 200.0f, 50.0f, 0, KETEC::HOT_TOP_LEFT);
  auto* a = new KC_GUI_IMAGE(2, &square);
  auto* b = new KC_GUI_IMAGE(3, &square);
  EXPECT_TRUE(row.fAddControl(a, KETEC::HOT_TOP_LEFT, 5.0f));
  EXPECT_TRUE(row.fAddControl(b, KETEC::HOT_CENTER, 10.0f));
  EXPECT_FLOAT_EQ(a->fGetPos().x, 25.0f);
  EXPECT_FLOAT_EQ(a->fGetPos().y, 10.0f);
  EXPECT_FLOAT_EQ(b->fGetPos().x, 75.0f);
  EXPECT_FLOAT_EQ(b->fGetPos().y, 25.0f);
  EXPECT_FLOAT_EQ(row.fGetSumWidth(), 80.0f);
  KC_GUI_IMAGE tooWide(4, &wide);
  testing::internal::CaptureStdout();
  // A 300-wide image cannot fit the 200-wide row, so it is refused with a line on stdout.
  EXPECT_FALSE(row.fAddControl(&tooWide, KETEC::HOT_CENTER, 0.0f));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("New element too big for adding"), std::string::npos);
  // Removing the first child by index lays the row out again, moving b from x 75 to 30.
  row.fRemoveControl(size_t{0});
  EXPECT_FLOAT_EQ(b->fGetPos().x, 30.0f);

  KC_GUI_VBOX_LAYOUT column(5, 100.0f, 100.0f, 0, KETEC::HOT_CENTER);
  auto* c = new KC_GUI_IMAGE(6, &square);
  EXPECT_TRUE(column.fAddControl(c, KETEC::HOT_RIGHT_CENTER, 0.0f));
  EXPECT_FLOAT_EQ(c->fGetPos().x, 30.0f);
  EXPECT_FLOAT_EQ(c->fGetPos().y, -40.0f);
}

}  // namespace
