// The rank check (rank title, experience bar, pack averages, opening the
// next pack), the trophy checks and their announcement box, and the
// two-page trophy shelf.
//
// Sections: rank check, trophies, shelf (building, one step, drawing).
#include <pugixml.hpp>

#include <cmath>
#include <string>

#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KorGuiTypes.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PackProgress.h"
#include "progress/RankLadder.h"
#include "progress/TrophyRules.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/MenuParts.h"
#include "shell/ResourceFolders.h"
#include "shell/STORE_MESSAGE_BOX.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "shell/TROPHY.h"
#include "text/KorUtf.h"

using namespace KOR;
using KOR::TOOLS::STRINGS::fUtf8ToUtf16;

namespace {

// Returns null when there is no resource loader. Each call is paired with fReleaseDocument.
const pugi::xml_document* fTrophiesDocument() {
  return kcRESOUCES != nullptr ? kcRESOUCES->fSubscribeXmlDocument(std::string(res_config) + "trophies.xml") : nullptr;
}

// Accepts null, so it can follow fTrophiesDocument without a check.
void fReleaseDocument(const pugi::xml_document* doc) {
  if (doc != nullptr && kcRESOUCES != nullptr) kcRESOUCES->fUnscribeXmlDocument(doc);
}

// For example, page 2 gives the "page" text followed by " 2/2".
std::u16string fPageText(const MAHJONG_GAME_MANAGER& game, int page) {
  return game.Text("page") + u" " + fUtf8ToUtf16(std::to_string(page)) + u"/2";
}

}  // namespace

// --- rank check -------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::CheckRankAndXP(bool withMessage) {
  if (player == nullptr) return;
  PACKS_SCREEN_DATA& packs = packsScreen;
  bool locked[PACKS_SCREEN_DATA::kPacks] = {};
  bool opening[PACKS_SCREEN_DATA::kPacks] = {};
  int required[PACKS_SCREEN_DATA::kPacks] = {};
  // For each pack, this records whether its button is inactive, whether it is opening now, and the
  // experience it needs. The average stars are refreshed with the 1-based pack number.
  for (int n = 0; n < PACKS_SCREEN_DATA::kPacks; ++n) {
    PACK_BTN& pack = packs.packs[n];
    locked[n] = pack.button != nullptr && pack.button->fGetState() == KETEC::BTN_NOT_ACTIVE;
    opening[n] = pack.openedNow;
    required[n] = pack.requiredXp;
    pack.averageStars = fAverageStars(*player, n + 1, locked[n]);
  }

  // While the won experience is counted up, the rank follows the shown
  // figure; the profile always keeps the true totals, so any save made here
  // writes them whole.
  const int experience = counting.Experience(static_cast<int>(player->experience));
  // The rank ladder comes from the save path. The title, its experience, the bar share and the
  // next rank's threshold are all taken from the shown experience.
  const RankLadder ladder = fLadderOfSaveFile(savePath);
  trophyShelf.rankKey = ladder.CurrentTitle(experience);
  trophyShelf.rankXp = ladder.CurrentXp(experience);
  trophyShelf.barShare = ladder.BarShare(experience);
  leftPanel.nextRankXp = ladder.NextXp(experience);
  fSetExperienceBar(trophyShelf.barShare);

  if (withMessage) {
    // fPackToOpen gives a 1-based pack number, or 0 when none opens.
    const int pack = fPackToOpen(*player, required, locked, opening, experience);
    if (pack != 0) {
      PACK_BTN& button = packs.packs[pack - 1];
      button.openedNow = true;
      button.flash = true;
      packs.lockFlashTimer = 0.0f;
      packs.buttonFlashTimer = 0.0f;
      // The pack is marked open in the profile and made the last pack, at level 1. The level and
      // the pack are lit, and the profile is saved at once.
      player->packs[pack - 1] = 1;
      player->lastLevel = 1;
      player->lastPack = pack;
      GlowLevel(1);
      GlowPack(pack);
      fLog("pack " + std::to_string(pack) + " opened");
      SavePlayer();
    }
    // The rank flashes on every call with a message, even when no pack opens.
    leftPanel.rankFlash = true;
    leftPanel.rankFlashTimer = 0.0f;
  }
  // The rank title is refreshed on every call, with or without a message.
  leftPanel.rankTitle = RankName(trophyShelf.rankKey);
}

// --- trophies -------------------------------------------------------------------------------

bool MAHJONG_GAME_MANAGER::HaveTrophy(int number) const { return player != nullptr && fHasTrophy(*player, number); }

void MAHJONG_GAME_MANAGER::CheckTrophies(int event) {
  if (player == nullptr) return;
  // The per-level pair and bonus counters are raised before the check; ResetLevelCounters clears
  // them.
  if (event == trophy_pair_removed) ++trophyShelf.levelPairs;
  if (event == trophy_bonus_used) ++trophyShelf.levelBonuses;
  TROPHY_FACTS facts;
  // The multiplier is 1 when there is no board.
  facts.multiplier = board != nullptr ? board->MultiplierGet() : 1;
  facts.experience = counting.Experience(static_cast<int>(player->experience));
  for (int n = 0; n < PACKS_SCREEN_DATA::kPacks; ++n) facts.packXp[n] = packsScreen.packs[n].requiredXp;
  facts.pack = currentPack;
  facts.level = currentLevel;
  // fTrophyDue returns the trophy number, or 0 when none is due.
  const int number = fTrophyDue(event, *player, facts);
  if (number != 0) ShowTrophyMSG(number);
}

void MAHJONG_GAME_MANAGER::ShowTrophyMSG(int number) {
  // The box is made on first use.
  if (trophyBox == nullptr) trophyBox = new STORE_MESSAGE_BOX(sounds);
  PlaySound("trophie.ogg");
  const KS_POINT window = fShellWindowSize();
  trophyBox->ShowOK(msg_trophy, u"", window.x / 2.0f, window.y / 2.0f);
  const pugi::xml_document* doc = fTrophiesDocument();
  // A previous card is deleted and replaced. shownTrophy points to the same object, which is why
  // FreeTrophyShelf clears it first. The trophy is not added to the profile until OnTrophyOK.
  delete trophyShelf.announced;
  trophyShelf.announced = new TROPHY(number, doc);
  // The document is released as soon as the card is built.
  fReleaseDocument(doc);
  trophyShelf.announcedNumber = number;
  shownTrophy = trophyShelf.announced;
  fLog("trophy " + std::to_string(number) + " announced");
}

void MAHJONG_GAME_MANAGER::OnTrophyOK() {
  if (trophyBox != nullptr) trophyBox->Hide();
  const int number = trophyShelf.announcedNumber;
  if (player == nullptr || number == 0) return;
  // The number is pushed only once, even if OK comes twice. Clearing announcedNumber makes any
  // later OK return early.
  if (!HaveTrophy(number)) player->trophies.push_back(number);
  trophyShelf.announcedNumber = 0;
  SavePlayer();
}

void MAHJONG_GAME_MANAGER::RenderTrophyBox() {
  if (trophyBox == nullptr) return;
  trophyBox->Render(regularFont);
  TROPHY* card = trophyShelf.announced;
  if (card == nullptr || trophyBox->panel == nullptr) return;
  const KS_VECTOR2 box = trophyBox->GetPos();
  // The card is placed on each frame relative to the box, 100 left of and 100 below its centre.
  card->fSetPos(box.x - 100.0f, box.y + 100.0f);
  if (card->picture != nullptr) card->picture->fRender();
  if (boldFont != nullptr && regularFont != nullptr) {
    const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
    boldFont->fSetHotSpot(KETEC::HOT_TOP_LEFT);
    regularFont->fSetHotSpot(KETEC::HOT_TOP_LEFT);
    boldFont->fSetColor(0xFFFFFFFFu);
    boldFont->Render(box.x - 10.0f, box.y - 45.0f, card->title.c_str());
    // The description starts (header space + title lines) line heights below the title. For
    // example, with a space of 1, two title lines and a line height of 30, it starts 90 lower.
    const float lines = static_cast<float>(boldFont->GetLinesCount(card->title.c_str()));
    regularFont->fSetColor(consts.golden_color);
    regularFont->Render(box.x - 10.0f,
                        box.y - 45.0f + (consts.trophies_store_header_text_space + lines) *
                                            static_cast<float>(boldFont->fGetLineHeight()),
                        card->description.c_str());
    // The hot spots and the bold colour are restored, as the other screens expect.
    boldFont->fSetHotSpot(KETEC::HOT_CENTER);
    regularFont->fSetHotSpot(KETEC::HOT_CENTER);
    boldFont->fSetColor(consts.golden_color);
  }
}

void MAHJONG_GAME_MANAGER::ResetLevelCounters() {
  trophyShelf.levelPairs = 0;
  trophyShelf.levelBonuses = 0;
}

// --- shelf: building ------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::FreeTrophyShelf() {
  TROPHY_SHELF_DATA& shelf = trophyShelf;
  // shownTrophy is cleared first when it is the announced card, so nothing is left pointing at
  // deleted memory.
  if (shownTrophy == shelf.announced) shownTrophy = nullptr;
  delete shelf.announced;
  shelf.announced = nullptr;
  FreeShelf();
}

// Frees what LoadTrophies builds, but leaves the announced card and the trophy box.
void MAHJONG_GAME_MANAGER::FreeShelf() {
  TROPHY_SHELF_DATA& shelf = trophyShelf;
  for (TROPHY*& card : shelf.cards) {
    delete card;
    card = nullptr;
  }
  delete shelf.shelf;
  delete shelf.pageNext;
  delete shelf.pagePrevious;
  delete shelf.bigFont;
  shelf.shelf = nullptr;
  shelf.pageNext = shelf.pagePrevious = nullptr;
  shelf.bigFont = nullptr;
  fGiveBackImages(shelf.images);
}

// Called at start-up and whenever the shelf is opened: everything it made
// before is replaced, never left behind.
void MAHJONG_GAME_MANAGER::LoadTrophies() {
  TROPHY_SHELF_DATA& shelf = trophyShelf;
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  // The same deletions as FreeShelf, without nulling; every field is assigned again below.
  for (TROPHY*& card : shelf.cards) {
    delete card;
    card = nullptr;
  }
  delete shelf.shelf;
  delete shelf.pageNext;
  delete shelf.pagePrevious;
  delete shelf.bigFont;
  fGiveBackImages(shelf.images);

  {
    // The big font's files come from the localisation manager. A missing descriptor gives an empty
    // node, and a missing picture gives a null texture.
    const std::string descriptor = fFontFile(locManager, "big_font_fnt");
    const std::string picture = fFontFile(locManager, "big_font_png");
    const pugi::xml_document* doc =
        kcRESOUCES != nullptr && !descriptor.empty() ? kcRESOUCES->fSubscribeXmlDocument(descriptor) : nullptr;
    KS_TEXTURE* texture = picture.empty() ? nullptr : fTakeImage(shelf.images, picture);
    shelf.bigFont = new KC_FONT(doc != nullptr ? doc->child("font") : pugi::xml_node(), texture, 600);
    shelf.bigFont->fSetColor(consts.golden_color);
    shelf.bigFont->letterSpacing = -3;
    shelf.bigFont->fSetHotSpot(static_cast<KETEC::HOT_SPOT>(0));
    fReleaseDocument(doc);
  }

  shelf.page = 1;
  shelf.pageNext = fMakeButton(shelf.images, std::string(res_btns_small) + "RightPoint_smoll.png", true);
  shelf.pagePrevious = fMakeButton(shelf.images, std::string(res_btns_small) + "LeftPoint_smoll.png", true);
  // The page text is centred at w/2 + 65, and each arrow sits textWidth/2 + 30 to either side of
  // it. For example, with w 1024 and textWidth 80, the text is at 577, Next at 647 and Previous at
  // 507.
  const float textWidth =
      regularFont != nullptr ? static_cast<float>(regularFont->fGetLineLenPix(fPageText(*this, 1).c_str())) : 0.0f;
  shelf.pageNext->fSetPos(textWidth / 2.0f + w / 2.0f + 95.0f, h - 37.0f);
  shelf.pagePrevious->fSetPos(w / 2.0f + 65.0f - 30.0f - textWidth / 2.0f, h - 37.0f);

  // The 2200-wide shelf starts with its centre at w + 1200, off the right edge. SlideTrophyShelfIn
  // slides it to w.
  shelf.shelf = new KC_SPRITE(fTakeImage(shelf.images, std::string(res_trophies) + "shelf.png"));
  shelf.shelf->fSetSize(2200.0f, 48.0f);
  shelf.shelf->fCalculateHotSpot(KETEC::HOT_CENTER);
  shelf.shelf->fSetPos(w + 1200.0f, h - 110.0f, 0.0f);

  // A box that is showing an announcement is kept; otherwise it is made anew.
  if (trophyBox == nullptr || !trophyBox->IsShowing()) {
    delete trophyBox;
    trophyBox = new STORE_MESSAGE_BOX(sounds);
  }

  // The cards stand where page 1 shows them once the shelf has slid in.
  const pugi::xml_document* doc = fTrophiesDocument();
  // Each card is offset by the same 1200 as the shelf, so the two arrive together.
  const std::vector<int> won = player != nullptr ? player->trophies : std::vector<int>();
  for (int place = 1; place <= TROPHY_SHELF_DATA::kPlaces; ++place) {
    TROPHY* card = new TROPHY(TROPHY_SHELF::Card(place, won), doc);
    float x = 0.0f;
    float y = 0.0f;
    card->fGetPos(&x, &y);
    card->fSetPos(x + 1200.0f, y);
    shelf.cards[place - 1] = card;
  }
  fReleaseDocument(doc);
}

void MAHJONG_GAME_MANAGER::SlideTrophyShelfIn() {
  TROPHY_SHELF_DATA& shelf = trophyShelf;
  if (shelf.shelf == nullptr) LoadTrophies();
  shelf.page = 1;
  // The slide runs from wherever the shelf stands to x = w.
  pageSlide.Start(shelf.shelf->fGetPos().x, static_cast<float>(fShellWindowSize().x), fade_in_out_time);
}

// --- shelf: one step --------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::UpdateTrophiesScreen() {
  TROPHY_SHELF_DATA& shelf = trophyShelf;
  if (shelf.shelf == nullptr) {
    // Built when the screen is entered; without one there is nothing to
    // slide away before the next screen.
    if (requestedScreen != currentScreen) SwitchTonewGameState();
    return;
  }
  const float w = static_cast<float>(fShellWindowSize().x);
  if (pageSlide.active) {
    // On the first step, slideLast is seeded with the start value. The change between successive
    // values then moves the shelf and every card by the same dx.
    if (pageSlide.elapsed == 0.0f) shelf.slideLast = pageSlide.startValue;
    const float value = pageSlide.Update(sfDt);
    const float dx = value - shelf.slideLast;
    shelf.slideLast = value;
    fMoveBy(shelf.shelf, dx, 0.0f);
    for (TROPHY* card : shelf.cards) {
      if (card == nullptr) continue;
      float x = 0.0f;
      float y = 0.0f;
      card->fGetPos(&x, &y);
      card->fSetPos(x + dx, y);
    }
    return;
  }
  // Within half a pixel of its off-screen start, the shelf counts as gone and the screen switches.
  if (shelf.shelf->fGetPos().x >= w + 1200.0f - 0.5f) {
    SwitchTonewGameState();
    return;
  }
  // Only the arrow for the other page is polled. For example, with w 1024, page 1 slides the shelf
  // centre from 1024 to −460.8, and page 2 slides it back to 1024.
  KC_AUTOBUTTON5* pageButton = shelf.page == 1 ? shelf.pageNext : shelf.pagePrevious;
  if (pageButton != nullptr && pageButton->fUpdate() == GUI_CLICKED) {
    PlaySound("button_click.ogg");
    const float to = shelf.page == 1 ? -0.45f * w : w;
    pageSlide.Start(shelf.shelf->fGetPos().x, to, browseTrophies);
    // The page flips as the slide starts, so the arrow changes at once.
    shelf.page = shelf.page == 1 ? 2 : 1;
  }
}

// --- shelf: drawing ----------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderTrophiesScreen() {
  TROPHY_SHELF_DATA& shelf = trophyShelf;
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);
  RenderMenuBackground();
  fTitleScreen_Render_Particles();
  if (shelf.bigFont != nullptr) shelf.bigFont->Render(w / 2.0f + 65.0f, 50.0f, Text("trophies_name").c_str());
  // The black mask is drawn before the shelf, so the shelf, the cards and the page controls stay
  // above it.
  RenderBlackMask();
  if (shelf.shelf != nullptr) shelf.shelf->fRender();
  if (boldFont != nullptr && regularFont != nullptr) {
    boldFont->fSetColor(0xFFFFFFFFu);
    regularFont->fSetColor(consts.golden_color);
    // Card titles use the bold font in white and card text the regular font in gold; the bold font
    // is set back to gold afterwards.
    for (TROPHY* card : shelf.cards) {
      if (card != nullptr) card->fRender(boldFont, regularFont);
    }
    boldFont->fSetColor(consts.golden_color);
  }
  KC_AUTOBUTTON5* pageButton = shelf.page == 1 ? shelf.pageNext : shelf.pagePrevious;
  if (pageButton != nullptr) pageButton->fRender();
  if (regularFont != nullptr) {
    regularFont->fSetColor(consts.golden_color);
    regularFont->Render(w / 2.0f + 65.0f, h - 37.0f, fPageText(*this, shelf.page).c_str());
  }
  RenderLeftPanel();
}
