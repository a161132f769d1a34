// The title screen: the title picture with drifting particles, the greeting
// and the button panel (Play, Quit, Players) that slides up from below.
#include <pugixml.hpp>
#include <string>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KC_GUI_LINEBOX.h"
#include "particles/KC_PARTICLE_SYSTEM_EX.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PlayerSetup.h"
#include "render/KC_RENDER.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "service/KC_GAME.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/PackPasswords.h"
#include "shell/ResourceFolders.h"
#include "shell/SELECT_PLAYER_MSG_BOX.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "text/KorUtf.h"

using namespace KOR;
using KOR::TOOLS::STRINGS::fUtf16ToUtf8;

namespace {

// Resource pack opened with its own password before the particle descriptions are read.
constexpr const char* kParticlePack = "data/particles";

// Keeps every image it fetches in the given list, so FreeTitleScreen can give each back. A null
// result is not recorded but is still returned to the caller.
KS_TEXTURE* fTake(std::vector<KS_TEXTURE*>& images, const std::string& name) {
  KS_TEXTURE* texture = fShellImage(name);
  if (texture != nullptr) images.push_back(texture);
  return texture;
}

}  // namespace

// --- building -----------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::FreeTitleScreen() {
  // Each object is deleted and its pointer nulled, so calling this twice, or before anything was
  // loaded, does nothing harmful.
  delete title.background;
  delete title.buttonPanel;
  delete title.play;
  delete title.quit;
  delete title.playersButton;
  title.background = nullptr;
  title.buttonPanel = nullptr;
  title.play = nullptr;
  title.quit = nullptr;
  title.playersButton = nullptr;
  for (KC_PARTICLE_SYSTEM_EX* system : title.particles) delete system;
  title.particles.clear();
  for (KS_TEXTURE* texture : title.images) fShellFreeImage(texture);
  title.images.clear();
}

void MAHJONG_GAME_MANAGER::LoadTitleScreen() {
  // A rebuild (LoadMenus) starts over: the panel waits 300 below its place.
  FreeTitleScreen();
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);

  // The background is stretched to the window, centred, and raised one pixel.
  title.background = new KC_SPRITE(fTake(title.images, std::string(res_bgnd) + "title_screen.jpg"));
  title.background->fSetSize(w, h);
  title.background->fCalculateHotSpot(KETEC::HOT_CENTER);
  title.background->fSetPos(w / 2.0f, h / 2.0f - 1.0f, 0.0f);

  title.buttonPanel = new KC_SPRITE(fTake(title.images, std::string(res_surfaces) + "TitleScreenButtun_back.png"));
  title.buttonPanel->fCalculateHotSpot(KETEC::HOT_CENTER);
  // With window height h and panel height H, the panel's centre starts at h + 301 − H/2, so its
  // top edge is at h + 301 − H, below the window. For example, with h 768 and H 200 the centre is
  // at 969. Moving it up 300 would put its bottom edge at h + 1.
  title.panelY = h + 301.0f - title.buttonPanel->fGetHeight() / 2.0f;
  title.buttonPanel->fSetPos(w / 2.0f, title.panelY, 0.0f);

  title.play = new KC_AUTOBUTTON5(fTake(title.images, std::string(res_btns) + "PlayButton.png"), nullptr, UI_CIRCLE,
                                  0.0f, 0.0f);
  // The hit area is cut to 80%, so clicks near a button's edges do not count.
  if (title.play->m_area != nullptr) title.play->m_area->m_size *= 0.8f;
  // Play sits at the centre, Quit 140 to the right and Players 140 to the left, all 8 above the
  // panel's centre, so fMoveTitlePanel can move them together.
  title.play->fSetPos(w / 2.0f, title.panelY - 8.0f);
  title.quit = new KC_AUTOBUTTON5(fTake(title.images, std::string(res_btns) + "QuitButtin.png"), nullptr,
                                  UI_RECTANGLE, 207.0f, 71.0f);
  if (title.quit->m_area != nullptr) title.quit->m_area->m_size *= 0.8f;
  title.quit->fSetPos(w / 2.0f + 140.0f, title.panelY - 8.0f);
  title.playersButton = new KC_AUTOBUTTON5(fTake(title.images, std::string(res_btns) + "PlyersButton.png"), nullptr,
                                           UI_RECTANGLE, 207.0f, 71.0f);
  if (title.playersButton->m_area != nullptr) title.playersButton->m_area->m_size *= 0.8f;
  title.playersButton->fSetPos(w / 2.0f - 140.0f, title.panelY - 8.0f);

  fTitleScreen_Load_Particles();
}

// Reads the title's list of particles.xml and starts each system it names;
// an entry whose description does not load is skipped.
void MAHJONG_GAME_MANAGER::fTitleScreen_Load_Particles() {
  for (KC_PARTICLE_SYSTEM_EX* system : title.particles) delete system;
  title.particles.clear();
  // Without the game or the resource loader, the title has no particles.
  if (kcGAME == nullptr || kcRESOUCES == nullptr) return;
  kcGAME->fResOpen(kParticlePack, fPackPassword(kParticlePack));
  pugi::xml_document* list = kcRESOUCES->fSubscribeXmlDocument(std::string(res_config) + "particles.xml");
  if (list == nullptr) return;
  KS_TEXTURE* fallback = kcRENDER != nullptr ? kcRENDER->fGetDefaultTexture() : nullptr;
  // Entries are the children of TITLE_PARTICLES under the document's first child; each names a
  // description file and an x, y position.
  for (pugi::xml_node entry : list->first_child().child("TITLE_PARTICLES").children()) {
    const char* file = entry.attribute("file").as_string();
    // An entry without a file attribute reads as an empty string and is skipped.
    if (*file == '\0') continue;
    pugi::xml_document* description = kcRESOUCES->fSubscribeXmlDocument(file);
    if (description == nullptr) continue;
    pugi::xml_node node = description->child("particles");
    // Each system is given the renderer's default texture, or null when there is no renderer.
    auto* system = new KC_PARTICLE_SYSTEM_EX(fallback);
    if (fLoadParticleSystem(system, node)) {
      // A missing x or y attribute reads as 0.
      system->fSetAreaPos(entry.attribute("x").as_float(), entry.attribute("y").as_float());
      system->fStartEmission();
      title.particles.push_back(system);
    } else {
      delete system;
    }
    // Each description is released after its entry, whether it loaded or not.
    kcRESOUCES->fUnscribeXmlDocument(description);
  }
  kcRESOUCES->fUnscribeXmlDocument(list);
}

void MAHJONG_GAME_MANAGER::fTitleScreen_Update_Particles() {
  for (KC_PARTICLE_SYSTEM_EX* system : title.particles) system->fUpdate();
}

void MAHJONG_GAME_MANAGER::fTitleScreen_Render_Particles() {
  for (KC_PARTICLE_SYSTEM_EX* system : title.particles) system->fRender();
}

// Moves the button panel and its three buttons by dy.
void MAHJONG_GAME_MANAGER::fMoveTitlePanel(float dy) {
  // panelY is kept in step even when the panel sprite is missing, because the slide starts from
  // it.
  title.panelY += dy;
  if (title.buttonPanel != nullptr) {
    const KS_VECTOR2 at = title.buttonPanel->fGetPos();
    title.buttonPanel->fSetPos(at.x, at.y + dy, 0.0f);
  }
  for (KC_AUTOBUTTON5* button : {title.play, title.quit, title.playersButton}) {
    if (button == nullptr) continue;
    const KS_VECTOR2 at = button->fGetPos();
    button->fSetPos(at.x, at.y + dy);
  }
}

// --- one step -------------------------------------------------------------------------

int MAHJONG_GAME_MANAGER::UpdateTitleScreen() {
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  SELECT_PLAYER_MSG_BOX* box = players.box;

  // Particles keep moving during fades and slides.
  fTitleScreen_Update_Particles();
  // While a fade runs, no input is taken.
  if (screenFade.active) return 0;
  // The slide yields an absolute y, so everything is moved by the change since the last step.
  if (title.panelSlide.active) {
    const float before = title.panelSlide.Get();
    const float now = title.panelSlide.Update(sfDt);
    fMoveTitlePanel(now - before);
    return 0;
  }
  // The Play slide has pushed the panel below the bottom edge. A fully clear black mask is first
  // faded in; once the fade is done, the screen switches.
  if (title.buttonPanel != nullptr && title.buttonPanel->fGetPos().y > h) {
    if (blackMask != nullptr && (blackMask->fGetColor(0) >> 24) == 0) {
      screenFade.Start(blackMask, fade_in_out_time, true);
      return 0;
    }
    SwitchTonewGameState();
  }

  // The buttons are polled only while no box is showing. All three are polled on every such frame,
  // before any click is handled.
  if (box == nullptr || !box->IsShowing()) {
    const int playPoll = title.play != nullptr ? title.play->fUpdate() : 0;
    const int quitPoll = title.quit != nullptr ? title.quit->fUpdate() : 0;
    const int playersPoll = title.playersButton != nullptr ? title.playersButton->fUpdate() : 0;
    if (playPoll == GUI_CLICKED) {
      // Play needs a named player. A player who has seen the opening comics gets the panel slid
      // 300 down and PACKS_SCREEN requested; otherwise the comics start.
      if (player != nullptr && !player->name.empty()) {
        PlaySound("button_play_click.ogg");
        if (player->seenStartComics) {
          title.panelSlide.Start(title.panelY, title.panelY + 300.0f, fade_in_out_time);
          requestedScreen = PACKS_SCREEN;
          if (regularFont != nullptr) regularFont->fSetHotSpot(KETEC::HOT_CENTER);
          return 0;
        }
        LoadStartComics();
      } else if (box != nullptr) {
        PlaySound("button_click.ogg");
        if (regularFont != nullptr) regularFont->fSetHotSpot(KETEC::HOT_CENTER);
        box->ShowYN(msg_first_player, nullptr, Text("typenewplname"), w / 2.0f, h / 2.0f);
        box->nameEntry = true;
        if (box->textField != nullptr) box->textField->fSetPos(w / 2.0f, h / 2.0f - 20.0f, 0.0f);
      }
    }
    if (quitPoll == GUI_CLICKED && box != nullptr) {
      PlaySound("button_click.ogg");
      box->ShowYN(msg_quit_game, nullptr, Text("want2quit"), w / 2.0f, h / 2.0f);
      // nameEntry is cleared, so the answer is read by the branch after name entry.
      box->nameEntry = false;
    }
    if (playersPoll == GUI_CLICKED) OpenPlayerList();
    return 0;
  }

  // The text field keeps the focus on every frame. The typed name is trimmed before it is used.
  if (box->nameEntry) {
    if (box->textField != nullptr) box->textField->fSetFocus(true);
    box->fUpdate();
    const int answer = box->Update();
    const std::u16string typed = box->textField != nullptr ? TrimPlayerName(box->textField->fGetText()) : u"";
    // A confirmed empty name leaves the box open.
    if (answer == 1 && !typed.empty()) {
      players.chosenName = typed;
      fLog("+====================== newname== " + fUtf16ToUtf8(players.chosenName));
      box->Hide();
      const bool saved = CreatePlayer(players.chosenName);
      UnloadMenus();
      // The local box pointer may be stale after this call, which is why players.box is read again
      // below.
      LoadMenus();  // a new player-selection box among the rest
      counting.Reset();
      // The rebuilt panel, which waits below its place, is moved by panel_slide_offset at once
      // instead of sliding.
      fMoveTitlePanel(static_cast<float>(consts.panel_slide_offset));
      if (regularFont != nullptr) regularFont->fSetHotSpot(KETEC::HOT_CENTER);
      if (boldFont != nullptr) boldFont->fSetColor(consts.golden_color);
      // If the new player could not be saved, the player is told before the comics start. Their OK
      // is handled at msg_save_failed below.
      if (!saved && players.box != nullptr) {
        // The player must know the progress is not on disk yet.
        players.box->ShowOK(msg_save_failed, Text("savefailed"), w / 2.0f, h / 2.0f);
        return 0;
      }
      LoadStartComics();
      return 0;
    }
    // Any other non-zero answer only writes a log line here.
    if (answer != 0) fLog("kcAPP->keyboardHide();");
    return 0;
  }

  const int answer = box->Update();
  // Confirming the quit question returns kQuit to the caller. Any other answer returns 0.
  if (answer == 1 && box->GetQuestion() == msg_quit_game) return kQuit;
  if (answer == 1 && box->GetQuestion() == msg_save_failed) {
    box->Hide();
    LoadStartComics();
  }
  return 0;
}

// --- drawing ---------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderTitleScreen() {
  // Draw order: background, particles, panel, then the buttons with Play last so it is on top. The
  // text comes after, and the black mask is drawn over everything.
  if (title.background != nullptr) title.background->fRender();
  fTitleScreen_Render_Particles();
  if (title.buttonPanel != nullptr) title.buttonPanel->fRender();
  for (KC_AUTOBUTTON5* button : {title.quit, title.playersButton, title.play}) {
    if (button != nullptr) button->fRender();
  }
  // Names are drawn as they are, never through the formatter: a player may
  // well be called "100%" or "%s".
  if (strokeFont != nullptr && title.play != nullptr) {
    std::u16string greeting = Text("welcome");
    // The player's name goes on a second line below the greeting, which is drawn 120 above and 10
    // left of Play.
    if (player != nullptr && !player->name.empty()) greeting += u"\n" + player->name;
    const KS_VECTOR2 play = title.play->fGetPos();
    strokeFont->Render(play.x - 10.0f, play.y - 120.0f, greeting.c_str());
  }
  if (boldFont != nullptr) {
    if (title.playersButton != nullptr) {
      const KS_VECTOR2 at = title.playersButton->fGetPos();
      boldFont->Render(at.x, at.y, Text("players").c_str());
    }
    if (title.quit != nullptr) {
      const KS_VECTOR2 at = title.quit->fGetPos();
      boldFont->Render(at.x, at.y, Text("quit").c_str());
    }
  }
  // The player box is drawn only while the title is the current screen.
  if (players.box != nullptr && currentScreen == TITLE_SCREEN) players.box->Render(regularFont, u"");
  RenderBlackMask();
}
