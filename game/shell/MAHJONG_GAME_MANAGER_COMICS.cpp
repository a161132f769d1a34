// The opening comics (three pictures fading in, the player's name written
// into the second as a caption, then Next to the pack screen) and the
// closing comics (one picture with particles and two lines naming the
// player).
//
// Sections: building | opening comics | closing comics | particles
#include <pugixml.hpp>
#include <string>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "particles/KC_PARTICLE_SYSTEM_EX.h"
#include "progress/PLAYER_PROFILE.h"
#include "render/KC_RENDER.h"
#include "render/KC_SPRITE.h"
#include "render/KS_RENDER_TARGET.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "service/KC_GAME.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/PackPasswords.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"

using namespace KOR;

namespace {

constexpr const char* kParticlePack = "data/particles";

// Reads the top byte of the first vertex colour as alpha, so 0x80FFFFFF gives 128; a null sprite
// reads as 255, so UpdateStartComics treats a missing black mask as fully covering.
int fAlpha(const KC_SPRITE* sprite) { return sprite != nullptr ? static_cast<int>(sprite->fGetColor(0) >> 24) : 255; }

// A text of the table with its one "%s" replaced by the name. The name is
// never handed to a formatter: a player may be called "%s%n".
std::u16string fWithPlayerName(const std::u16string& text, const std::u16string& name) {
  // Only the first "%s" is replaced, and a text without one comes back unchanged; for example
  // "Well done, %s!" with the name "Player" gives "Well done, Player!", and at + 2 skips the two
  // code units of "%s".
  const size_t at = text.find(u"%s");
  if (at == std::u16string::npos) return text;
  return text.substr(0, at) + name + text.substr(at + 2);
}

}  // namespace

// --- building ---------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::FreeComicsPictures() {
  // Each slot's sprite goes before the image it draws, and every field is set to null, so
  // FreeComics, fComicsPicture and a later load find empty slots.
  for (int i = 0; i < 3; ++i) {
    delete comics.pictures[i];
    comics.pictures[i] = nullptr;
    fShellFreeImage(comics.pictureImages[i]);
    comics.pictureImages[i] = nullptr;
  }
  // The caption sprite goes first, then the texture it draws, then the render target whose texture
  // that texture wraps.
  delete comics.caption;
  comics.caption = nullptr;
  delete comics.captionTexture;
  comics.captionTexture = nullptr;
  // The target is released only while the renderer exists, but the pointer is cleared either way.
  if (comics.captionTarget != nullptr && kcRENDER != nullptr) kcRENDER->fTargetRelease(comics.captionTarget);
  comics.captionTarget = nullptr;
}

// The full teardown: on top of the pictures and caption it drops the Next button, every particle
// system and every texture subscribed into comics.images.
void MAHJONG_GAME_MANAGER::FreeComics() {
  FreeComicsPictures();
  delete comics.next;
  comics.next = nullptr;
  for (KC_PARTICLE_SYSTEM_EX* system : comics.particles) delete system;
  comics.particles.clear();
  for (KS_TEXTURE* texture : comics.images) fShellFreeImage(texture);
  comics.images.clear();
}

void MAHJONG_GAME_MANAGER::fMakeComicsNext() {
  // The button is built once; later calls keep it, so its texture enters comics.images only once.
  if (comics.next != nullptr) return;
  KS_TEXTURE* texture = fShellImage(std::string(res_btns) + "nextbtn.png");
  // The button is still built when its picture failed to load.
  if (texture != nullptr) comics.images.push_back(texture);
  comics.next = new KC_AUTOBUTTON5(texture, nullptr, UI_CIRCLE, 0.0f, 0.0f);
}

// The slot's old sprite and image are given back before the new ones are taken, so loading a slot
// twice holds only the latest picture; hotSpot decides which corner or centre sits at (x, y).
void MAHJONG_GAME_MANAGER::fComicsPicture(int index, const std::string& name, int hotSpot, float x, float y) {
  delete comics.pictures[index];
  fShellFreeImage(comics.pictureImages[index]);
  comics.pictureImages[index] = fShellImage(name);
  comics.pictures[index] = new KC_SPRITE(comics.pictureImages[index]);
  comics.pictures[index]->fCalculateHotSpot(hotSpot);
  comics.pictures[index]->fSetPos(x, y, 0.0f);
}

// --- opening comics ------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::LoadStartComics() {
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);
  // Clears any pictures and caption left from an earlier showing before the new ones are made.
  FreeComicsPictures();
  fMakeComicsNext();
  comics.next->fSetPos(w - 50.0f, h - 60.0f);
  // Next starts invisible: the update fades it in after the pictures and only accepts its click at
  // full alpha.
  fSetSpriteAlpha(comics.next->fGetSprite(), 0);

  // The three pictures are pinned to the top-left, top-right and bottom-right corners of the
  // window, one pixel in or out.
  fComicsPicture(0, std::string(res_surfaces) + "Comic1.png", KETEC::HOT_TOP_LEFT, 1.0f, 1.0f);
  fComicsPicture(1, std::string(res_surfaces) + "Comic2.png", KETEC::HOT_TOP_RIGHT, w, 1.0f);
  fComicsPicture(2, std::string(res_surfaces) + "Comic3.png", KETEC::HOT_BOTTOM_RIGHT, w + 1.0f, h - 1.0f);
  // Every picture starts at alpha 0, so the update can fade them in one at a time.
  for (KC_SPRITE* picture : comics.pictures) fSetSpriteAlpha(picture, 0);

  fMakeComicsCaption();

  // Stage 1 is the pictures fading in; stage 2 is the hand-over once Next has blacked out the
  // screen, while the title panel slides 300 down over fade_in_out_time.
  comics.stage = 1;
  requestedScreen = START_COMICS;
  title.panelSlide.Start(title.panelY, title.panelY + 300.0f, fade_in_out_time);
  if (regularFont != nullptr) regularFont->fSetHotSpot(KETEC::HOT_CENTER);
}

// The caption is drawn once into a picture of the window's size, which is
// then laid, scaled and turned, over the sign of the second picture.
void MAHJONG_GAME_MANAGER::fMakeComicsCaption() {
  // A text that is empty or only spaces makes no caption, and rendering then skips it.
  const std::u16string text = Text("start_comics_text");
  if (text.find_first_not_of(u' ') == std::u16string::npos) return;
  if (kcRENDER == nullptr || boldFont == nullptr) return;
  // The target is always 1024 by 768 whatever the window is, and the text is drawn at its
  // horizontal centre, x = 512.
  comics.captionTarget = kcRENDER->fTargetCreate(1024, 768);
  if (comics.captionTarget == nullptr) return;
  // When drawing into the target cannot begin, the target is released at once, so no half-built
  // caption is kept.
  if (kcRENDER->fBeginTarget(comics.captionTarget) != 1) {
    fLog("comics: the caption could not be drawn");
    kcRENDER->fTargetRelease(comics.captionTarget);
    comics.captionTarget = nullptr;
    return;
  }
  // The bold font's size and spacing are put back afterwards, but its hot spot and colour are
  // reset to the centre and the golden colour, not to what they were before.
  const float size = boldFont->fGetSize();
  const int spacing = boldFont->letterSpacing;
  boldFont->letterSpacing = spacing + 5;
  boldFont->fSetSize(size + 0.5f);
  boldFont->fSetHotSpot(KETEC::HOT_TOP_CENTER);
  boldFont->fSetColor(0xFF000000u);
  // Without a player the "%s" is replaced by an empty name.
  const std::u16string caption = fWithPlayerName(text, player != nullptr ? player->name : std::u16string());
  boldFont->Render(512.0f, 15.0f, caption.c_str());
  kcRENDER->fEndTarget();
  boldFont->fSetSize(size);
  boldFont->letterSpacing = spacing;
  boldFont->fSetHotSpot(KETEC::HOT_CENTER);
  boldFont->fSetColor(MAHJONG_CONSTS::GetInstance().golden_color);

  // This texture wraps the target's texture without its own pixels, which is why
  // FreeComicsPictures deletes it before releasing the target.
  comics.captionTexture = new KS_TEXTURE(comics.captionTarget->texture, 1024, 768);
  comics.caption = new KC_SPRITE(comics.captionTexture);
  // At half scale the 1024 by 768 picture covers 512 by 384 before it is turned onto the second
  // picture.
  comics.caption->fSetScale(0.5f, 0.5f, 1.0f);
  comics.caption->fCalculateHotSpot(KETEC::HOT_TOP_CENTER, 0.0f, 384.0f);
  comics.caption->fSetPos(787.0f, 0.5f * static_cast<float>(boldFont->fGetLineHeight()) + 360.0f, 0.0f);
  comics.caption->fSetRotation(-0.235f);
  comics.caption->fSetFilter(static_cast<KETEC::FILTER_TYPE>(3));
}

// Nothing happens while a fade runs, so each fade-in and the black-out finish before the next step
// starts.
void MAHJONG_GAME_MANAGER::UpdateStartComics() {
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  if (screenFade.active) return;
  const int mask = fAlpha(blackMask);
  if (comics.stage == 1) {
    // With the mask clear, the first sprite still at alpha 0 is faded in, taking pictures 0, 1 and
    // 2 and then Next, one per call.
    if (mask == 0) {
      KC_SPRITE* order[4] = {comics.pictures[0], comics.pictures[1], comics.pictures[2],
                             comics.next != nullptr ? comics.next->fGetSprite() : nullptr};
      for (KC_SPRITE* sprite : order) {
        if (sprite != nullptr && fAlpha(sprite) == 0) {
          screenFade.Start(sprite, consts.comics_fadein_speed, true);
          return;
        }
      }
    } else if (mask == 255) {
      comics.stage = 2;
    }
  }
  // Runs in the same step that set stage 2. The pictures go, the mask starts fading out over the
  // pack screen, and the seen flag is saved before the switch, so the comics are not shown again.
  if (comics.stage == 2 && mask == 255) {
    FreeComicsPictures();
    requestedScreen = PACKS_SCREEN;
    screenFade.Start(blackMask, consts.comics_fadein_speed, false);
    if (player != nullptr) player->seenStartComics = true;
    SavePlayer();
    SwitchTonewGameState();
    CheckRankAndXP(true);
    return;
  }
  // A click counts only once Next is fully shown; the mask fading in then leads to stage 2.
  if (comics.next != nullptr && comics.next->fUpdate() == GUI_CLICKED && fAlpha(comics.next->fGetSprite()) == 255) {
    PlaySound("button_click.ogg");
    screenFade.Start(blackMask, consts.comics_fadein_speed, true);
  }
}

void MAHJONG_GAME_MANAGER::RenderStartComics() {
  RenderMenuBackground();
  // The caption is drawn between the second and third pictures, so the third overlaps it, and it
  // takes the second picture's colour to fade in along with it.
  if (comics.stage == 1) {
    if (comics.pictures[0] != nullptr) comics.pictures[0]->fRender();
    if (comics.pictures[1] != nullptr) comics.pictures[1]->fRender();
    if (comics.caption != nullptr && comics.pictures[1] != nullptr) {
      comics.caption->fSetColor(static_cast<KS_COLOR>(comics.pictures[1]->fGetColor(0)));
      comics.caption->fRender();
    }
    if (comics.pictures[2] != nullptr) comics.pictures[2]->fRender();
  } else if (comics.pictures[0] != nullptr) {
    comics.pictures[0]->fRender();
  }
  if (comics.next != nullptr) comics.next->fRender();
  RenderBlackMask();
}

// --- closing comics --------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::LoadEndComics() {
  const KS_POINT window = fShellWindowSize();
  FreeComicsPictures();
  fComicsPicture(0, std::string(res_bgnd) + "Comic_finish.jpg", KETEC::HOT_CENTER, window.x / 2.0f, window.y / 2.0f);
  fMakeComicsNext();
  // The same corner as the opening comics' Next; the end panel's own next
  // button, which the end screen moves there, is not this one.
  comics.next->fSetPos(window.x - 50.0f, window.y - 60.0f);
  // Unlike the opening comics, Next shows at full alpha at once, with no fade.
  fSetSpriteAlpha(comics.next->fGetSprite(), 255);
  requestedScreen = END_COMICS;
  fComicsScreen_Load_Particles();
}

void MAHJONG_GAME_MANAGER::UpdateEndComics() {
  fComicsScreen_Update_Particles();
  // Reached after Next was clicked: it waits for the black-out, then fades the mask out and frees
  // the picture before switching.
  if (requestedScreen == PACKS_SCREEN) {
    // The black mask covers the picture before the menus are built again.
    if (screenFade.active) return;
    screenFade.Start(blackMask, fade_in_out_time, false);
    FreeComicsPictures();
    SwitchTonewGameState();
    return;
  }
  // The click only starts the black-out and requests the pack screen; the branch above finishes
  // the job in later steps.
  if (comics.next != nullptr && comics.next->fUpdate() == GUI_CLICKED) {
    PlaySound("button_click.ogg");
    screenFade.Start(blackMask, fade_in_out_time, true);
    requestedScreen = PACKS_SCREEN;
    if (player != nullptr) {
      // Saved at once: a game closed now must not show the comics again.
      player->seenEndComics = true;
      SavePlayer();
    }
  }
}

void MAHJONG_GAME_MANAGER::RenderEndComics() {
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  if (comics.pictures[0] != nullptr) comics.pictures[0]->fRender();
  fComicsScreen_Render_Particles();
  if (comics.next != nullptr) comics.next->fRender();
  const std::u16string name = player != nullptr ? player->name : std::u16string();
  if (boldFont != nullptr) {
    // Both lines are drawn in red at fixed positions, and each font goes back to the golden colour
    // but is left with a centred hot spot.
    boldFont->fSetColor(0xFFFF0000u);
    boldFont->fSetHotSpot(KETEC::HOT_CENTER);
    boldFont->Render(638.0f, 356.0f, fWithPlayerName(Text("end_comics_player_name"), name).c_str());
    boldFont->fSetColor(consts.golden_color);
  }
  if (regularFont != nullptr) {
    regularFont->fSetColor(0xFFFF0000u);
    regularFont->fSetHotSpot(KETEC::HOT_CENTER);
    regularFont->Render(638.0f, 420.0f, Text("end_comics_text").c_str());
    regularFont->fSetColor(consts.golden_color);
  }
  RenderBlackMask();
}

void MAHJONG_GAME_MANAGER::UpdateComics() {
  if (currentScreen == END_COMICS) {
    UpdateEndComics();
  } else {
    UpdateStartComics();
  }
}

void MAHJONG_GAME_MANAGER::RenderComics() {
  if (currentScreen == END_COMICS) {
    RenderEndComics();
  } else {
    RenderStartComics();
  }
}

// --- particles ----------------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::fComicsScreen_Load_Particles() {
  // Systems from an earlier showing are deleted first, so loading again does not pile them up.
  for (KC_PARTICLE_SYSTEM_EX* system : comics.particles) delete system;
  comics.particles.clear();
  // Without the game or the resource loader the closing comics run with no particles.
  if (kcGAME == nullptr || kcRESOUCES == nullptr) return;
  kcGAME->fResOpen(kParticlePack, fPackPassword(kParticlePack));
  pugi::xml_document* list = kcRESOUCES->fSubscribeXmlDocument(std::string(res_config) + "particles.xml");
  if (list == nullptr) return;
  KS_TEXTURE* fallback = kcRENDER != nullptr ? kcRENDER->fGetDefaultTexture() : nullptr;
  // Each child of END_COMICS_PARTICLES under the first node of particles.xml names a description
  // file and the x and y of its emitter.
  for (pugi::xml_node entry : list->first_child().child("END_COMICS_PARTICLES").children()) {
    const char* file = entry.attribute("file").as_string();
    if (*file == '\0') continue;
    pugi::xml_document* description = kcRESOUCES->fSubscribeXmlDocument(file);
    if (description == nullptr) continue;
    auto* system = new KC_PARTICLE_SYSTEM_EX(fallback);
    // A system whose description fails to load is deleted; only loaded systems are placed, started
    // and kept.
    if (fLoadParticleSystem(system, description->child("particles"))) {
      system->fSetAreaPos(entry.attribute("x").as_float(), entry.attribute("y").as_float());
      system->fStartEmission();
      comics.particles.push_back(system);
    } else {
      delete system;
    }
    // Each description is given back as soon as its system is built, and the list itself after the
    // loop.
    kcRESOUCES->fUnscribeXmlDocument(description);
  }
  kcRESOUCES->fUnscribeXmlDocument(list);
}

void MAHJONG_GAME_MANAGER::fComicsScreen_Update_Particles() {
  for (KC_PARTICLE_SYSTEM_EX* system : comics.particles) system->fUpdate();
}

void MAHJONG_GAME_MANAGER::fComicsScreen_Render_Particles() {
  for (KC_PARTICLE_SYSTEM_EX* system : comics.particles) system->fRender();
}
