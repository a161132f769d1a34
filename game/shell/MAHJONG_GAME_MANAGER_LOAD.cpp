// The game manager's loading: its resource packs, texts and fonts, the exit
// link check, the staged initialisation the loading screen watches, the
// fade quads and the effect values of fx_params.xml.
#include <pugixml.hpp>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "font/KC_FONT.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PlayerSetup.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_LOCALIZATION_MANAGER.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "resources/KorLanguage.h"
#include "service/KC_GAME.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/PackPasswords.h"
#include "shell/ResourceFolders.h"
#include "shell/STORE_MESSAGE_BOX.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "text/KorUtf.h"

using namespace KOR;
using KOR::TOOLS::STRINGS::fUtf16ToUtf8;
using KOR::TOOLS::STRINGS::fUtf8ToUtf16;

namespace {

// The packs the manager opens, in this order.
const char* const kManagerPacks[] = {"XML/config", "data/btns", "XML/levels", "data/tiles",
                                     "data/trophies", "data/fonts", "data/surfaces"};

// Each key is looked up once by LoadStrings and cached in texts, and a key the table lacks is
// stored as the key itself.
const char* const kTextKeys[] = {
    "page", "welcome", "players", "quit", "changeplscr", "deleteplayer", "typenewplname", "plexists", "want2quit",
    "restartlevel", "options", "trophies", "career", "help", "sound", "music", "fullscr", "customcursor", "fronts",
    "credits", "rank2low", "lastlevelpack", "level_start", "level_end", "task_money", "task_moves", "task_time",
    "task_special", "pleaseclickanywhere", "start_comics_text", "end_comics_text", "end_comics_player_name",
    "level_fail", "no_moves_but_bonus", "store_name", "trophies_name", "resources_warning", "store", "notmoney",
    "buypack"};

// These names are both the lookup keys for rankNames and the text shown when the table has no
// entry for them.
const char* const kRanks[] = {"Candidate", "Novice", "Experienced", "Expert", "Master", "Grand Master"};
// The order is the pack numbering: PackName(pack) reads kPacks[pack - 1], so pack 1 is the first
// entry and pack 6 the last.
const char* const kPacks[] = {"Flourishing Lotus", "Golden Shadoof", "Bamboo Coppice",
                              "Red Phoenix",       "Branch of Sakura", "Azure Dragon"};

// Strips only U+0020 spaces from both ends and returns UTF-8. Empty or all-space input gives an
// empty string. Example: u"  Exit " has first 2 and last 5, so substr(2, 4) gives "Exit".
std::string fTrimBlanks(const std::u16string& text) {
  const size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string::npos) return std::string();
  const size_t last = text.find_last_not_of(u' ');
  return fUtf16ToUtf8(text.substr(first, last - first + 1));
}

// pugixml's empty nodes and attributes chain without failing, so a missing document, child or
// attribute all read as 0.0f.
float fEffect(const pugi::xml_node& effects, const char* child, const char* attribute) {
  return effects.child(child).attribute(attribute).as_float(0.0f);
}

}  // namespace

// --- packs, texts, exit link ---------------------------------------------------------------

void MAHJONG_GAME_MANAGER::OpenResources() {
  // Without the game service no pack is opened, and later reads from these packs find nothing.
  if (kcGAME == nullptr) return;
  // Each pack is opened with the password fPackPassword gives for its name, in the order of
  // kManagerPacks.
  for (const char* pack : kManagerPacks) kcGAME->fResOpen(pack, fPackPassword(pack));
}

void MAHJONG_GAME_MANAGER::LoadStrings() {
  // The manager is created on the first call and reused on later calls.
  if (locManager == nullptr) locManager = new KC_LOCALIZATION_MANAGER();
  const pugi::xml_document* table =
      kcRESOUCES != nullptr ? kcRESOUCES->fSubscribeXmlDocument(std::string(res_config) + "strings.xml") : nullptr;
  if (table == nullptr) fLog("strings.xml: no text table, every text shows its key");
  // The command line's language, else the desktop's first one the table
  // has; the settings' column (English) when none is there.
  int column = 0;
  // Column 0 means no language was found. The search goes from the command line to the desktop's
  // languages and then to the constant in MAHJONG_CONSTS.
  if (!game_language.empty()) {
    column = fLanguageColumn(table, game_language);
    if (column == 0) fLog("--lang " + game_language + ": the text table has no such language");
  }
  if (column == 0) column = fPickLanguageColumn(table, fDesktopLanguages());
  if (column == 0) column = MAHJONG_CONSTS::GetInstance().lang;
  fLog("texts: language column " + std::to_string(column));
  locManager->fInit(table, 1, column);
  // The shared global points at the same manager, so other code reads the same language column.
  game_loc_manager = locManager;
  // Each cache is cleared before it is refilled, so a second call replaces texts left over from an
  // earlier language.
  texts.clear();
  for (const char* key : kTextKeys) texts[key] = Text(key);
  rankNames.clear();
  for (const char* rank : kRanks) rankNames[rank] = Text(rank);
  packNames.clear();
  for (const char* pack : kPacks) packNames[pack] = Text(pack);
  credits.clear();
  const std::string notFound = KC_LOCALIZATION_MANAGER::kNotFound;
  // Reads credits_1, credits_2 and so on, stopping at the first number that has none of its three
  // forms. Plain is kind 1, "_b" is kind 2 and "_company" is kind 3, and the plain form wins when
  // several exist. Example: credits_1, credits_2_b, credits_3_company and no credits_4 give kinds
  // 1, 2, 3, then the loop stops. The kind picks the font and line spacing in RenderOptionsPanel.
  for (int n = 1;; ++n) {
    const std::string key = "credits_" + std::to_string(n);
    const std::string* found = nullptr;
    int kind = 0;
    if (const std::string& plain = locManager->fGetValue(key); plain != notFound) {
      found = &plain;
      kind = 1;
    } else if (const std::string& bold = locManager->fGetValue(key + "_b"); bold != notFound) {
      found = &bold;
      kind = 2;
    } else if (const std::string& company = locManager->fGetValue(key + "_company"); company != notFound) {
      found = &company;
      kind = 3;
    }
    if (found == nullptr) break;
    credits.emplace_back(kind, fUtf8ToUtf16(*found));
  }
}

// With no manager, or with a key the table lacks, the key itself comes back, so callers always get
// drawable text.
std::u16string MAHJONG_GAME_MANAGER::Text(const std::string& key) const {
  if (locManager == nullptr) return fUtf8ToUtf16(key);
  const std::string& value = locManager->fGetValue(key);
  return value == KC_LOCALIZATION_MANAGER::kNotFound ? fUtf8ToUtf16(key) : fUtf8ToUtf16(value);
}

// Reads the cache LoadStrings fills. Before that call, or for an unknown rank, the key is
// returned.
std::u16string MAHJONG_GAME_MANAGER::RankName(const std::string& key) const {
  auto it = rankNames.find(key);
  return it != rankNames.end() ? it->second : fUtf8ToUtf16(key);
}

// pack is 1-based and 1..6 is valid; any other value gives an empty string. Example: PackName(3)
// looks up "Bamboo Coppice".
std::u16string MAHJONG_GAME_MANAGER::PackName(int pack) const {
  if (pack < 1 || pack > 6) return std::u16string();
  auto it = packNames.find(kPacks[pack - 1]);
  return it != packNames.end() ? it->second : fUtf8ToUtf16(kPacks[pack - 1]);
}

// True only when play.url exists in the game directory as a file, not a folder. kcFILESYS is used
// when set, else KC_FILESYS::fGet.
bool MAHJONG_GAME_MANAGER::CheckUrl() {
  KC_FILESYS* files = kcFILESYS != nullptr ? kcFILESYS : KC_FILESYS::fGet();
  if (files == nullptr) return false;
  return files->fIsItemExist(files->fGetGameDirectory() + "play.url") == KC_FILESYS::ITEM_FILE;
}

// --- fonts -------------------------------------------------------------------------------------

namespace {

// A font from the descriptor and texture that the text table names. A
// missing descriptor or texture has already shown the loader's box; the
// font is still made and then draws nothing, so every screen can use it.
KC_FONT* fLoadFont(const KC_LOCALIZATION_MANAGER* texts, const char* descriptorKey, const char* textureKey,
                   std::vector<KS_TEXTURE*>& images) {
  const std::string descriptor = fFontFile(texts, descriptorKey);
  const std::string picture = fFontFile(texts, textureKey);
  // An empty file name skips the lookup, so no document is subscribed.
  const pugi::xml_document* document =
      kcRESOUCES != nullptr && !descriptor.empty() ? kcRESOUCES->fSubscribeXmlDocument(descriptor) : nullptr;
  KS_TEXTURE* texture = picture.empty() ? nullptr : fShellImage(picture);
  // The texture goes into the caller's list, which owns it from here on.
  if (texture != nullptr) images.push_back(texture);
  // With no document the node is empty. The log then records the key and the name that failed.
  const pugi::xml_node node = document != nullptr ? document->child("font") : pugi::xml_node();
  if (!node) fLog("font " + std::string(descriptorKey) + ": no descriptor \"" + descriptor + "\"");
  return new KC_FONT(node, texture, 600);
}

}  // namespace

// Each font is made and styled only when its pointer is null. A second call leaves existing fonts
// and their settings as they are.
void MAHJONG_GAME_MANAGER::LoadFonts() {
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  if (regularFont == nullptr) {
    regularFont = fLoadFont(locManager, "regular_font_fnt", "regular_font_png", ownImages);
    regularFont->fSetColor(consts.golden_color);
    regularFont->letterSpacing = -8;
    regularFont->fSetHotSpot(static_cast<KETEC::HOT_SPOT>(0));
    regularFont->verticalDivisor = 3.0f;
  }
  if (boldFont == nullptr) {
    boldFont = fLoadFont(locManager, "bold_font_fnt", "bold_font_png", ownImages);
    boldFont->fSetColor(consts.golden_color);
    boldFont->verticalDivisor = 2.0f;
    // The bold font's spacing depends on the quit text. Trimmed "Выход" or "Exit" gets -3,
    // anything else gets -6. Example: u" Exit " trims to "Exit", giving -3.
    const std::u16string quit = Text("quit");
    const std::string trimmed = fTrimBlanks(quit);
    // Both sizes are logged in UTF-16 units, so surrounding blanks show up as a difference between
    // them.
    fLog("quit.size()= " + std::to_string(quit.size()));
    fLog("trimLR( quit ).size()= " + std::to_string(fUtf8ToUtf16(trimmed).size()));
    boldFont->letterSpacing = trimmed == "Выход" || trimmed == "Exit" ? -3 : -6;
    boldFont->fSetHotSpot(static_cast<KETEC::HOT_SPOT>(0));
  }
  if (strokeFont == nullptr) {
    // Uses the bold font's descriptor with a separate stroke texture.
    strokeFont = fLoadFont(locManager, "bold_font_fnt", "bold_font_stroke_png", ownImages);
    strokeFont->fSetColor(consts.golden_color);
    strokeFont->letterSpacing = -3;
    strokeFont->verticalDivisor = 2.0f;
    strokeFont->fSetHotSpot(static_cast<KETEC::HOT_SPOT>(0));
  }
}

// --- staged initialisation -----------------------------------------------------------------

void MAHJONG_GAME_MANAGER::Initialize(int& percent) {
  // The loading screen passes percent in and out. Each call runs one stage and advances it: 0, 10,
  // 20, 30, 50, 60, 70, 80, 90, 100. Stage 30 falls into 40, so one call does both.
  const KS_POINT window = fShellWindowSize();
  switch (percent) {
    // Stage 0 only advances, so a frame can be drawn before any loading work.
    case 0: percent = 10; return;
    case 10: {
      const pugi::xml_document* defaults =
          kcRESOUCES != nullptr ? kcRESOUCES->fSubscribeXmlDocument(std::string(res_config) + "default_player.xml")
                                : nullptr;
      if (savePath.empty()) fLog("No documents folder: the player's progress cannot be saved this time");
      // The old player is deleted before CheckPlayer makes a new one from the save path and
      // defaults.
      delete player;
      player = CheckPlayer(savePath, defaults, currentPack);
      // This sets fade_in_out_time, which stage 90 and OpenOptionsPanel use later.
      LoadFadeQuads();
      // Each sprite is made only if it does not exist yet, so a repeated stage keeps the existing
      // ones.
      if (filler == nullptr) filler = fMakeSprite(std::string(res_surfaces) + "pazz.png");
      if (stripe == nullptr) stripe = fMakeSprite(std::string(res_surfaces) + "golden_stripe.png");
      if (cursor == nullptr) {
        cursor = fMakeSprite(std::string(res_surfaces) + "Cursor.png");
        // A top-left hot spot puts the picture's corner at the mouse position.
        cursor->fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
      }
      optionsOpen = false;
      showGameMenu = true;
      if (menuBack == nullptr) {
        menuBack = fMakeSprite(std::string(res_bgnd) + "screen_back.jpg");
        menuBack->fSetPos(window.x / 2.0f, window.y / 2.0f, 0.0f);
      }
      // Font file names come from locManager, so LoadStrings supplies them.
      LoadFonts();
      LoadLeftPanel();
      percent = 20;
      return;
    }
    case 20:
      LoadTitleScreen();
      percent = 30;
      return;
    case 30:
      LoadSelectPlayerScreeen();
      [[fallthrough]];
    case 40:
      LoadHelpPanel();
      if (pageRight == nullptr) pageRight = fMakeSprite(std::string(res_btns_small) + "RightPoint_smoll.png");
      if (pageLeft == nullptr) pageLeft = fMakeSprite(std::string(res_btns_small) + "LeftPoint_smoll.png");
      // The message box is replaced each time this stage runs.
      delete generalBox;
      generalBox = new STORE_MESSAGE_BOX(sounds);
      fLog(std::string(76, '='));
      percent = 50;
      return;
    case 50: percent = 60; return;
    case 60:
      fLog("LoadTrophies begin");
      // The shelf itself is built when it is opened: it holds the pictures
      // of every trophy won, which the title has no use for.
      if (trophyBox == nullptr) trophyBox = new STORE_MESSAGE_BOX(sounds);
      fLog("LoadTrophies end");
      percent = 70;
      return;
    case 70:
      LoadPacks();
      percent = 80;
      return;
    case 80:
      LoadOptionsPanel();
      percent = 90;
      return;
    case 90:
      // Must come after stage 80: LoadOptionsPanel frees and rebuilds the panel, and SetUpSettings
      // then checks the tile set and sets the controls on that new panel.
      SetUpSettings();
      // The title panel slides from panelY to panelY plus panel_slide_offset over the fade time.
      title.panelSlide.Start(title.panelY, title.panelY + MAHJONG_CONSTS::GetInstance().panel_slide_offset,
                             fade_in_out_time);
      // Alpha 0 leaves the title undarkened when it first appears.
      fSetSpriteAlpha(blackMask, 0);
      currentScreen = TITLE_SCREEN;
      requestedScreen = TITLE_SCREEN;
      // SetUpEffects fills counting's timings before counting.Reset runs.
      SetUpEffects();
      counting.Reset();
      percent = 100;
      return;
    // Any unexpected value ends loading at once.
    default: percent = 100; return;
  }
}

// --- fade quads and effect values ---------------------------------------------------------------

void MAHJONG_GAME_MANAGER::LoadFadeQuads() {
  // fx_params.xml is read on each call. A missing file or missing <effects> node sets all three
  // times to 0.
  const pugi::xml_document* fx =
      kcRESOUCES != nullptr ? kcRESOUCES->fSubscribeXmlDocument(std::string(res_config) + "fx_params.xml") : nullptr;
  const pugi::xml_node effects = fx != nullptr ? fx->child("effects") : pugi::xml_node();
  fade_in_out_time = fEffect(effects, "fade_in_out_time", "val");
  showLevelTime = fEffect(effects, "show_level_time", "val");
  hideLevelTime = fEffect(effects, "hide_level_time", "val");
  // Runs after both level times are read.
  fApplyLevelTimes();
  if (darkBack == nullptr) darkBack = fMakeSprite(std::string(res_surfaces) + "Dark_back.png");
  // darkBack2 is a second sprite made from the same picture.
  if (darkBack2 == nullptr) darkBack2 = fMakeSprite(std::string(res_surfaces) + "Dark_back.png");
  if (blackMask == nullptr) blackMask = fMakeSprite(std::string(res_surfaces) + "black_mask.png");
  fWindowSprite(darkBack);
  fWindowSprite(darkBack2);
  fWindowSprite(blackMask);
}

// Every value falls back to 0 when the file, the node or the attribute is missing.
void MAHJONG_GAME_MANAGER::SetUpEffects() {
  const pugi::xml_document* fx =
      kcRESOUCES != nullptr ? kcRESOUCES->fSubscribeXmlDocument(std::string(res_config) + "fx_params.xml") : nullptr;
  const pugi::xml_node effects = fx != nullptr ? fx->child("effects") : pugi::xml_node();
  counting.startDelay = fEffect(effects, "increment_money_and_xp", "effect_delay");
  counting.stepDelay = fEffect(effects, "increment_money_and_xp", "incr_delay");
  // The colour is hexadecimal text; strtoul with base 16 also accepts a leading "0x". Example:
  // "FFAA00" gives 0xFFAA00. A missing attribute reads "0", giving 0.
  counting.colour = static_cast<uint32_t>(
      std::strtoul(effects.child("increment_money_and_xp").attribute("color").as_string("0"), nullptr, 16));
  // The increment is truncated toward zero, so 2.9 gives 2.
  counting.step = static_cast<int>(fEffect(effects, "increment_money_and_xp", "increment"));
  // Each flash effect is built from incr_to_scale, incr_time and fade_time of the named child.
  const auto flash = [&effects](const char* name) {
    return FLASH_EFFECT{fEffect(effects, name, "incr_to_scale"), fEffect(effects, name, "incr_time"),
                        fEffect(effects, name, "fade_time")};
  };
  levelUnblock = flash("lvlbtn_unblock");
  packLockFlash = flash("flash_pack_lock");
  packButtonFlash = flash("flash_pack_btn");
  browseTrophies = fEffect(effects, "browse_screens_speed", "trophy");
  browseLevels = fEffect(effects, "browse_screens_speed", "levels");
  rankFlashTime = fEffect(effects, "flashrank", "duration");
  rankFlashScale = fEffect(effects, "flashrank", "scale");
  starsBlob = STARS_BLOB{fEffect(effects, "stars_blob", "duration"), fEffect(effects, "stars_blob", "amplitude"),
                         fEffect(effects, "stars_blob", "frequency"), fEffect(effects, "stars_blob", "decay"),
                         fEffect(effects, "stars_blob", "delayTime")};
}
