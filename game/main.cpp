// The game's entry module: the entry function that the engine runs at start,
// and the six callbacks through which the engine drives the game.
#include <filesystem>
#include <vector>

#include "autoplay/AUTOPLAY_DRIVER.h"
#include "autoplay/AutoplayPlan.h"
#include "board/BoardConsts.h"
#include "board/BoardLevelName.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_TIMER.h"
#include "core/KorGlobals.h"
#include "editor/EDITOR_PANEL.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "platform/Platform.h"
#include "progress/PLAYER_PROFILE.h"
#include "service/KC_GAME.h"
#include "service/SET_ENTRY_POINT.h"
#include "shell/LOADING_SCREEN.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "sound/MAHJONG_MUSIC.h"
#include "sound/MAHJONG_SOUNDS.h"

using namespace KOR;

namespace {

MAHJONG_SOUNDS* _sounds = nullptr;          // the effect bank
MAHJONG_MUSIC* _music = nullptr;            // the playlist; null when music is switched off
MAHJONG_GAME_MANAGER* _manager = nullptr;   // lives until the process ends
LOADING_SCREEN* _loading = nullptr;         // while loading
int _percent = 0;                           // the manager's loading stage
bool _loaded = false;                       // true once loading has finished
bool _framed = false;                       // the first frame was drawn
bool _musicHeld = false;                    // paused by a focus loss, to resume on gain
int _levelPack = 0;                         // --level: the level to start after loading; 0 none
int _levelNumber = 0;
std::string _levelFile;                     // --level FILE.xml: a level file of the player's own; none by default
AUTOPLAY_PLAN _autoplayPlan;                // --autoplay: the scripted player's plan; none by default
AUTOPLAY_DRIVER* _autoplay = nullptr;       // made once loading is over, lives until the process ends
bool _editorMode = false;                   // --editor: the level editor instead of the game's screens
std::string _editorFile;                    // --editor FILE: the file it opens; none by default
EDITOR_PANEL* _editor = nullptr;            // made once loading is over, lives until the process ends
bool _trying = false;                       // the editor's Try: the manager plays the layout
int _lastScreen = -1;                       // --frame-times: the screen of the previous step
int _lastDeals = 0;                         // --frame-times: the boards' deals at the previous step

// --frame-times: a moment for each screen the manager enters, with the
// length of the step that entered it (a level's step loads and deals it).
void MarkScreenChange(uint64_t stepStart) {
  if (!kcGAME->frameTimes.fIsOpen() || _manager == nullptr || _manager->currentScreen == _lastScreen) return;
  _lastScreen = _manager->currentScreen;
  const uint64_t stepMs = (PLATFORM::fMonotonicNanoseconds() - stepStart) / 1000000u;
  kcGAME->fMark(std::string("screen ") + fGameStateName(_lastScreen) + " pk" + std::to_string(_manager->currentPack) +
                "lv" + std::to_string(_manager->currentLevel) + " step_ms=" + std::to_string(stepMs));
}

// --frame-times: a moment for each level loaded and dealt (a restart too),
// with the length of the step that did it: the level's loading time.
void MarkLevelLoad(uint64_t stepStart) {
  if (!kcGAME->frameTimes.fIsOpen() || _manager == nullptr || _manager->board == nullptr) return;
  const MAHJONG_LAYOUT* board = _manager->board;
  if (MAHJONG_LAYOUT::gamesStarted == _lastDeals) return;
  _lastDeals = MAHJONG_LAYOUT::gamesStarted;
  const uint64_t stepMs = (PLATFORM::fMonotonicNanoseconds() - stepStart) / 1000000u;
  kcGAME->fMark("level pk" + std::to_string(board->packNumber) + "lv" + std::to_string(board->levelNumber) +
                " dealt step_ms=" + std::to_string(stepMs));
}

KU_EVENT_ARG Init(KU_EVENT_ARG) {
  fLog("cd: " + kcFILESYS->fGetCurrentDirectory());
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  kcGAME->fSetWindowTitle(consts.window_header.c_str());
  kcGAME->upsLimit = consts.UPS_LIMIT;
  kcGAME->fpsLimit = consts.FPS_LIMIT;
  // After a suspend or a long stall one step would count all of it: the
  // level clock would jump past a time task. A step counts at most what the
  // loading screen lets one count.
  if (kcTIMER != nullptr) kcTIMER->stepLimit = LOADING_SCREEN::kLongestStep;
  // Fewer steps per second of game time: the same play in a third of the
  // frames, which is most of a scripted run's cost on a software renderer.
  if (_autoplayPlan.mode != AUTOPLAY_PLAN::none) {
    kcGAME->upsLimit = _autoplayPlan.rate;
    kcGAME->fixedDrawEvery = _autoplayPlan.drawEvery;
  }
  kcGAME->fResOpen("data");
  kcGAME->fResOpen("data/fonts");
  kcGAME->fResOpen("data/surfaces");
  _sounds = new MAHJONG_SOUNDS(consts.SOUND);
  if (consts.MUSIC) _music = new MAHJONG_MUSIC("music.xml");
  // The board sits below the shell: it gets the constants it plays with and
  // its sound player from here.
  board_consts.pause_fade_in_out = consts.pause_fade_in_out;
  board_consts.remove_chip_bezier_durration = consts.remove_chip_bezier_durration;
  board_consts.chip_trail_frequency = consts.chip_trail_frequency;
  board_consts.chip_trail_length = consts.chip_trail_length;
  board_consts.blend_multiply = consts.blend_multiply;
  board_consts.cheat_mode = consts.cheat_mode;
  board_consts.money_color = consts.money_color;
  board_consts.golden_color = consts.golden_color;
  fSetBoardSoundPlayer([](const std::string& name) {
    if (_sounds) _sounds->Play(name);
  });
  kcGAME->fClearColorSet(KS_COLOR(255, 0, 0, 0));
  _manager = new MAHJONG_GAME_MANAGER(_sounds, _music);
  _loading = new LOADING_SCREEN(_manager->getLocManager());
  return 0;
}

// The player's volumes, or silence.
void SetVolumes(bool audible) {
  const PLAYER_PROFILE* player = _manager != nullptr ? _manager->player : nullptr;
  const float sound = audible && player != nullptr ? player->soundVolume : 0.0f;
  const float music = audible && player != nullptr ? player->musicVolume : 0.0f;
  if (_sounds) _sounds->SetVolume(sound);
  if (_music && MAHJONG_CONSTS::GetInstance().MUSIC) _music->SetVolume(music);
}

// Silent music still streams and decodes; while the game is out of focus
// the track is paused instead and resumes where it was on focus gain. Only
// a track this held is resumed, so focus events never start music that was
// stopped on purpose, and a doubled event changes nothing.
void HoldMusic(bool hold) {
  if (_music == nullptr || !MAHJONG_CONSTS::GetInstance().MUSIC) return;
  if (hold && _music->fIsMusicOn()) {
    _music->Pause();
    _musicHeld = true;
  } else if (!hold && _musicHeld) {
    if (!_music->fIsMusicOn()) _music->Pause();
    _musicHeld = false;
  }
}

// A file named on the command line: relative to the folder the game was
// started in, not to the game's own folder it has moved into.
std::string fFromLaunch(const std::string& path) {
  if (path.empty() || path[0] == '/' || KC_FILESYS::_context == nullptr) return path;
  const std::string launch = KC_FILESYS::_context->fGetLaunchDirectory();
  return launch.empty() ? path : launch + "/" + path;
}

// The editor works on the player's own levels folder beside the save file,
// in the first pack's room, with the player's tile set.
void StartEditor() {
  const std::string folder = (std::filesystem::path(_manager->savePath).parent_path() / "levels").string();
  KC_SPRITE* room = _manager->fMakeSprite(std::string(res_bgnd) + MAHJONG_GAME_MANAGER::RoomPicture(1));
  KC_SPRITE* bar = _manager->fMakeSprite(std::string(res_surfaces) + "Dark_back.png");
  const std::string tileSet = _manager->player != nullptr ? _manager->player->tileSet : std::string("2");
  _editor = new EDITOR_PANEL(tileSet, _manager->player, _manager->regularFont, room, bar, folder);
  if (!_editorFile.empty()) _editor->Open(fFromLaunch(_editorFile));
  fLog("editor: levels folder " + folder);
}

// One step of the editor, or of the layout being tried; false when the
// game's own step should run instead.
bool UpdateEditor() {
  if (_editor == nullptr) return false;
  if (_trying) {
    // Leaving the level screen in any way (level end, menu) ends the Try.
    if (_manager->fUpdate() == MAHJONG_GAME_MANAGER::kQuit || _manager->currentScreen != GAME_SCREEN) {
      _trying = false;
      _editor->Resume();
    }
    return true;
  }
  const EDITOR_PANEL::ACTION action = _editor->fUpdate();
  if (action == EDITOR_PANEL::action_quit) kcGAME->fExit();
  if (action == EDITOR_PANEL::action_try) {
    _trying = _manager->StartLevelFile(_editor->TryFile());
    if (!_trying) _editor->status = "the layout could not be started";
  }
  return true;
}

KU_EVENT_ARG Update(KU_EVENT_ARG) {
  if (_manager == nullptr) return 0;
  if (!_loaded) {
    if (_loading != nullptr) _loading->fUpdate();
    _manager->Initialize(_percent);
    if (_percent >= 100 && (_loading == nullptr || _loading->fDone())) {
      delete _loading;
      _loading = nullptr;
      _loaded = true;
      SetVolumes(true);
      fLog("Loading done");
      kcGAME->fMark("loading done");
      const uint64_t start = PLATFORM::fMonotonicNanoseconds();
      if (_levelPack > 0) _manager->StartLevelDirect(_levelPack, _levelNumber);
      if (!_levelFile.empty() && !_manager->StartLevelFile(_levelFile)) {
        fLog("--level: " + _levelFile + " could not be started");
      }
      if (_autoplayPlan.mode != AUTOPLAY_PLAN::none) _autoplay = new AUTOPLAY_DRIVER(_manager, _autoplayPlan);
      if (_editorMode) StartEditor();
      MarkLevelLoad(start);
      MarkScreenChange(start);
    }
    return 0;
  }
  if (UpdateEditor()) return 0;
  const uint64_t stepStart = kcGAME->frameTimes.fIsOpen() ? PLATFORM::fMonotonicNanoseconds() : 0;
  // The playlist moves on to its next track only when asked each step.
  if (MAHJONG_CONSTS::GetInstance().MUSIC && _music) _music->Update();
  if (_manager->fUpdate() == MAHJONG_GAME_MANAGER::kQuit) {
    _manager->RunUrl();
    kcGAME->fExit();
  }
  if (_autoplay != nullptr) _autoplay->Step();
  MarkLevelLoad(stepStart);
  MarkScreenChange(stepStart);
  return 0;
}

KU_EVENT_ARG Render(KU_EVENT_ARG) {
  if (!_framed) {
    // Start-up time is measured up to this line.
    _framed = true;
    fLog("First frame");
    kcGAME->fMark("first frame");
  }
  if (_manager == nullptr) return 0;
  if (!_loaded) {
    if (_loading != nullptr) _loading->fRender(_percent);
    return 0;
  }
  if (_editor != nullptr && !_trying) {
    _editor->fRender();
    return 0;
  }
  _manager->fRender();
  _manager->fPostRender();
  if (_autoplay != nullptr) _autoplay->FrameDrawn();
  return 0;
}

// Focus changes before loading has finished leave the volumes alone. On
// gain the current player's volumes come back; on loss the game falls
// silent. During a level the board pauses with its fade.
KU_EVENT_ARG FocusGet(KU_EVENT_ARG) {
  if (!_loaded) return 0;
  SetVolumes(true);
  HoldMusic(false);
  _manager->fMahjongFocusGet();
  return 0;
}

KU_EVENT_ARG FocusLost(KU_EVENT_ARG) {
  if (!_loaded) return 0;
  SetVolumes(false);
  HoldMusic(true);
  _manager->fMahjongFocusLost();
  return 0;
}

KU_EVENT_ARG CloseMahjongWindow(KU_EVENT_ARG) {
  if (_manager != nullptr) _manager->RunUrl();
  kcGAME->fExit();
  return 0;
}

// A whole number from lo to hi for an option; the error text otherwise.
std::string fParseWhole(const std::string& value, const char* what, int lo, int hi, int& out) {
  long long number = 0;
  if (!KC_COMMAND_LINE::fWholeNumber(value, lo, hi, number)) {
    return "'" + value + "' is not " + what + " from " + std::to_string(lo) + " to " + std::to_string(hi);
  }
  out = static_cast<int>(number);
  return {};
}

KU_EVENT_ARG EntryPointer(KU_EVENT_ARG) {
  _sounds = nullptr;
  _music = nullptr;
  kcGAME = KC_GAME::fGetGame();
  // The engine's options are in already; a game option is one
  // kcGAME->commandLine.fAdd(...) call here (see service/KC_COMMAND_LINE.h).
  kcGAME->commandLine.fSetProgram("ivory-garden", "Ivory Garden Tiles " IVORY_GARDEN_VERSION);
  kcGAME->commandLine.fAdd("--level", "pkNlvM|FILE.xml",
                           "start that level straight after loading (packs 1-6, levels 1-20), or play a level file "
                           "(nothing of the player's progress is saved)",
                           [](const std::string& value) -> std::string {
                             if (fParseLevelName(value, _levelPack, _levelNumber)) return {};
                             const size_t dot = value.rfind('.');
                             if (dot != std::string::npos && value.substr(dot) == ".xml") {
                               uint64_t size = 0;
                               const std::string file = fFromLaunch(value);
                               if (!PLATFORM::fFileSize(file, size)) return "cannot read the level file '" + value + "'";
                               _levelFile = file;
                               return {};
                             }
                             return "'" + value + "' is not a level such as pk2lv7 nor a level file (.xml)";
                           });
  kcGAME->commandLine.fAdd("--lang", "CODE",
                           "show the texts in that language (en, de, fr, es) instead of the desktop's",
                           [](const std::string& value) -> std::string {
                             if (value.empty()) return "the language code is empty";
                             game_language = value;
                             return {};
                           });
  kcGAME->commandLine.fAdd("--autoplay", "PLAN",
                           "a scripted player plays: 'level' wins the --level level and closes; 'packN' goes from the "
                           "title through the 20 levels of pack N and quits; 'random' gives random input through "
                           "every screen (seeded by --seed) for --autoplay-steps steps and closes",
                           [](const std::string& value) -> std::string {
                             if (!fParseAutoplayPlan(value, _autoplayPlan)) {
                               return "'" + value + "' is not a plan (level, pack1 ... pack6, random)";
                             }
                             return {};
                           });
  kcGAME->commandLine.fAdd("--autoplay-steps", "N", "steps of random input before it closes (100-1000000, default 3000)",
                           [](const std::string& value) -> std::string {
                             return fParseWhole(value, "a step count", 100, 1000000, _autoplayPlan.steps);
                           });
  kcGAME->commandLine.fAdd("--autoplay-shots", "DIR", "the scripted player writes a picture of every screen there",
                           [](const std::string& value) -> std::string {
                             _autoplayPlan.shotFolder = value;
                             return {};
                           });
  kcGAME->commandLine.fAdd("--autoplay-rate", "UPS", "the scripted player's update steps a second (10-60, default 20)",
                           [](const std::string& value) -> std::string {
                             return fParseWhole(value, "a rate", 10, 60, _autoplayPlan.rate);
                           });
  kcGAME->commandLine.fAdd("--autoplay-draw-every", "N",
                           "while the scripted player plays, one step in N is drawn (1-10, default 1: every step)",
                           [](const std::string& value) -> std::string {
                             return fParseWhole(value, "a step count", 1, 10, _autoplayPlan.drawEvery);
                           });
  kcGAME->commandLine.fAdd("--autoplay-name", "NAME", "the name the scripted player types for a first player",
                           [](const std::string& value) -> std::string {
                             if (value.empty()) return "the name is empty";
                             _autoplayPlan.playerName = value;
                             return {};
                           });
  kcGAME->commandLine.fAdd("--editor", "",
                           "open the level editor instead of the game (--editor FILE opens a level file or a layout "
                           "of the other desktop games); levels are kept in the 'levels' folder beside the save file",
                           [](const std::string&) -> std::string {
                             _editorMode = true;
                             return {};
                           });
  kcGAME->commandLine.fAddFinalCheck([]() -> std::string {
    if (_editorMode && (_autoplayPlan.mode != AUTOPLAY_PLAN::none || _levelPack > 0 || !_levelFile.empty())) {
      return "--editor excludes --autoplay and --level";
    }
    if (_autoplayPlan.mode == AUTOPLAY_PLAN::none) return {};
    // Its decisions count steps: only the fixed clock makes a run repeatable.
    if (!kcGAME->session.fFixedStep()) return "--autoplay needs --fixed-step";
    if (_autoplayPlan.mode == AUTOPLAY_PLAN::level && _levelPack == 0) return "--autoplay level needs --level";
    if (kcGAME->session.fReplaying()) return "--autoplay and --replay exclude each other";
    return {};
  });
  // "--editor FILE": the file is taken off the line here, as the option
  // parser knows no optional values.
  std::vector<const char*> args(_spArgValues, _spArgValues + _siArgCount);
  for (size_t i = 1; i + 1 < args.size(); ++i) {
    if (std::string(args[i]) == "--editor" && args[i + 1][0] != '-') {
      _editorFile = args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      break;
    }
  }
  if (!kcGAME->fReadCommandLine(static_cast<int>(args.size()), args.data())) return 0;
  _eUpdate = fCreateEvent(&Update, nullptr, 0);
  _eRender = fCreateEvent(&Render, nullptr, 0);
  _eInitit = fCreateEvent(&Init, nullptr, 0);
  _eFocusGain = fCreateEvent(&FocusGet, nullptr, 0);
  _eFocusLost = fCreateEvent(&FocusLost, nullptr, 0);
  _eCloseGame = fCreateEvent(&CloseMahjongWindow, nullptr, 0);
  // The engine's settings (the window's size) sit under the maker's folder,
  // beside the player's saves.
  kcGAME->fCompanyNameSet("Quillbeam");
  kcGAME->fInitialise("Ivory Garden Tiles");
  kcGAME->fRun();
  // The editor's background measure must not outlive the game's services.
  if (_editor != nullptr) _editor->Stop();
  return static_cast<KU_EVENT_ARG>(-100500);
}

SET_ENTRY_POINT _ep(&EntryPointer);

}  // namespace
