// Game service.
//   construction and start-up ........ KC_GAME(), fGetGame, fReadCommandLine, fInitialise
//   main loop and pacing ............. fRun, Update, Render, the two gates
//   settings wrappers ................ resolution, title, cursor, files
//   engine settings file ............. fEngineConfigLoad / Save
//   sound thread, resource release ... updateSnd, ReleaseResource
#include "service/KC_GAME.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "app/KC_APP.h"
#include "audio/KC_SOUND_MIXER.h"
#include "core/KC_RANDOM.h"
#include "core/KC_THREAD.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "input/KC_INPUT.h"
#include "input/KWndProc.h"
#include "platform/Platform.h"
#include "platform/PlatformWindow.h"
#include "render/KC_RENDER.h"
#include "resources/KC_RESOURCE_LOADER.h"

namespace KOR {

namespace {
// How long the sound thread rests between rounds: short next to the length
// of a streamed buffer, long enough that an idle mixer costs next to nothing.
constexpr uint32_t kSoundRoundPauseMs = 10;
// A window icon is a few KiB; a file far larger is no icon.
constexpr uint64_t kMaxIconBytes = 4u * 1024u * 1024u;
// The settings file holds one element.
constexpr uint64_t kMaxSettingsBytes = 64u * 1024u;
}  // namespace

KC_GAME::KC_GAME() : sleepFn(&PLATFORM::fSleep) {
  // Before the first line: a log read through a pipe that closes early
  // (`| head`) must not end the game, let alone before it saved anything.
  PLATFORM::fIgnoreBrokenPipe();
  fLog("Game construction ");
  kcINPUT = nullptr;
  kcAPP = nullptr;
  kcRENDER = nullptr;
  kcTIMER = nullptr;
  kcRANDOM = nullptr;
  kcSOUND = nullptr;
  kcRESOUCES = nullptr;
  kcFILESYS = KC_FILESYS::fGet();
  session.fAddOptions(commandLine);
  commandLine.fAdd("--frame-times", "FILE",
                   "write the main thread's processor time per frame and the times of the run's moments to FILE",
                   [this](const std::string& value) -> std::string {
                     if (value.empty()) return "--frame-times needs a file name";
                     // The user's name, from the folder the game was started in.
                     const std::string launch =
                         KC_FILESYS::_context != nullptr ? KC_FILESYS::_context->fGetLaunchDirectory() : std::string();
                     frameTimesPath = value[0] == '/' || launch.empty() ? value : launch + "/" + value;
                     return {};
                   });
  commandLine.fAdd("--draw-every", "N",
                   "with --fixed-step or --replay, draw one update step in N (1 to 1000, default 1: every step); "
                   "the frames --shot asks for are drawn whatever N is",
                   [this](const std::string& value) -> std::string {
                     long long every = 0;
                     if (!KC_COMMAND_LINE::fWholeNumber(value, 1, 1000, every))
                       return "'" + value + "' is not a whole number from 1 to 1000";
                     fixedDrawEvery = static_cast<int>(every);
                     return {};
                   });
}

bool KC_GAME::fReadCommandLine(int argc, const char* const* argv) {
  std::ostringstream answer;
  switch (commandLine.fParse(argc, argv, answer, std::cerr)) {
    case KC_COMMAND_LINE::kDone:
      // Log lines end without a newline; help and version start on a line of their own.
      std::cout << "\n" << answer.str() << std::flush;
      _siExitStatus = 0;
      return false;
    case KC_COMMAND_LINE::kError:
      _siExitStatus = 2;
      return false;
    case KC_COMMAND_LINE::kRun:
      break;
  }
  const std::string problem = session.fPrepare();
  if (!problem.empty()) {
    std::cerr << commandLine.fProgram() << ": " << problem << "\n";
    _siExitStatus = 2;
    return false;
  }
  if (!frameTimesPath.empty() && !frameTimes.fOpen(frameTimesPath)) {
    std::cerr << commandLine.fProgram() << ": " << frameTimesPath << ": cannot write the file\n";
    _siExitStatus = 2;
    return false;
  }
  frameTimes.fMark("start");
  return true;
}

KC_GAME* KC_GAME::fGetGame() {
  static KC_GAME game;
  return &game;
}

int KC_GAME::fInitialise(const char* name) {
  if (kcGAME == nullptr) {
    PLATFORM::fMessageBox("KC_GAME not exist. Need do some kcGAME = KC_GAME::fGetGame();",
                          "framework/SERVICE/KC_GAME_SERVICE_ONE");
    return 0;
  }
  gameName = name ? name : "";
  systemResolution = KC_APP::fGetSystemResolution();

  KC_THREAD::init();

  kcINPUT = new KC_INPUT();
  fLog("Input initialised");

  kcAPP = new KC_APP();
  kcAPP->width = resolution.x;
  kcAPP->height = resolution.y;
  // A desktop window: sized and maximized at will, the picture scaled to
  // fit, and back at the player's size on the next start.
  kcAPP->resize = true;
  kcAPP->maximize = true;
  fWindowSizeLoad();
  windowSizeRead = windowSize;
  kcAPP->windowedWidth = windowSize.x;
  kcAPP->windowedHeight = windowSize.y;
  if (kcAPP->fInit(gameName.c_str()) != 1) return fStartUpFailed("Window creation error");
  fLog("Window initialised");
  frameTimes.fMark("window");
  fSetWindowIconFromFile();

  kcRENDER = new KC_RENDER();
  if (kcRENDER->fInit(kcAPP->fGetWindow(), 0.1f, 0.0f) != 1) return fStartUpFailed("Render error");
  fLog("Render initialised");

  kcTIMER = new KC_TIMER();
  kcTIMER->fSetGlobalDt(&sfDt);
  fLog("Timer initialised");

  kcRANDOM = new KC_RANDOM(0);
  session.fSeed(kcRANDOM);
  fLog("Random initialised");

  kcSOUND = new KC_SOUND_MIXER();
  kcSOUND->fInitialise();
  fLog("Sound initialised");

  kcRESOUCES = new KC_RESOURCE_LOADER();
  fLog("Resouce loader inited");

  _eResourceRelease = fCreateEvent(&KC_GAME::ReleaseResource, nullptr, 0);
  KOR::fRun(_eInitit, 0);
  return 0;
}

int KC_GAME::fStartUpFailed(const char* what) {
  fLog(what);
  startFailed = true;
  _siExitStatus = 1;
  return -1;
}

void KC_GAME::fRun() {
  if (startFailed) return;
  fLog("Start");
  if (!kcINPUT || !kcRENDER || !kcRANDOM) {
    fLog("Some component does not exist? or you may fogot initialise game class");
    return;
  }
  KC_THREAD::createThread(&KC_GAME::updateSnd, nullptr);
  // The game's Init has set its rates by now; a replay replaces them.
  const bool stepZeroEvents = session.fStart(upsLimit, fpsLimit);
  if (session.fFixedStep()) {
    kcTIMER->fixedStep = session.fStepSeconds();
    // As fast as the machine allows: no waiting for the vertical blank.
    if (kcRENDER) kcRENDER->fGetDevice().fSetSwapInterval(0);
  }
  running = true;
  KOR::fRun(_eStartLoop, 0);
  if (stepZeroEvents) {
    // A replay's events for step 0 reach the input before the first update.
    KWndProc(kcINPUT, kcAPP);
    session.fAfterPump();
  }
  while (running) {
    Update();
    Render();
  }
  const int status = session.fFinish();
  if (status != 0) _siExitStatus = status;
  fWindowSizeKeep();
  fMark("end");
  frameTimes.fClose();
}

void KC_GAME::fMark(const std::string& label) {
  if (!frameTimes.fIsOpen()) return;
  size_t sounds = 0;
  if (kcSOUND) {
    // The sound thread walks the list under this lock.
    KC_THREAD::lock(1);
    sounds = kcSOUND->fGetSounds().size();
    KC_THREAD::unlock(1);
  }
  const size_t textures = kcRENDER ? kcRENDER->fLiveTextureCount() : 0;
  const size_t targets = kcRENDER ? kcRENDER->fLiveTargetCount() : 0;
  const size_t textureKb = kcRENDER ? kcRENDER->fLiveTextureBytes() / 1024 : 0;
  frameTimes.fMark(label + " textures=" + std::to_string(textures) + " targets=" + std::to_string(targets) +
                   " sounds=" + std::to_string(sounds) + " texture_kb=" + std::to_string(textureKb));
}

bool KC_GAME::timeForUpdate() {
  if (session.fFixedStep()) {
    // Every pass runs one step, as fast as the machine allows; the measured
    // rate follows the game clock so that it too is reproducible.
    updateAccumulator += session.fStepSeconds();
    return true;
  }
  updateAccumulator += pacing.fUpdate();
  if (upsLimit == 0) return true;
  const float target = (1.0f / static_cast<float>(upsLimit)) * static_cast<float>(updateCount + 1);
  if (target > updateAccumulator) {
    // Sleep away the rest of the slot instead of spinning.
    sleepFn(static_cast<uint32_t>((target - updateAccumulator) * 1000.0f));
    return false;
  }
  return true;
}

void KC_GAME::fCountUpdate() {
  ++updateCount;
  if (updateAccumulator >= 1.0f) {
    measuredUps = updateCount;
    updateAccumulator = 0.0f;
    updateCount = 0;
  }
}

void KC_GAME::Update() {
  if (!timeForUpdate()) return;
  fCountUpdate();
  if (kcTIMER) kcTIMER->fUpdate();
  if (kcRANDOM) kcRANDOM->fUpdate();
  KOR::fRun(_eUpdate, 0);
  session.fStepDone();
  if (kcINPUT) {
    kcINPUT->fUpdate();
    session.fBeforePump();
    KWndProc(kcINPUT, kcAPP);
    session.fAfterPump();
  }
}

bool KC_GAME::timeForRender() {
  // Runs on every pass: when the update half was skipped, sfDt still holds
  // the last step and is counted once more.
  renderAccumulator += sfDt;
  if (session.fFixedStep()) {
    return fixedDrawEvery <= 1 || session.fStepsRun() % fixedDrawEvery == 0 || session.fShotDue();
  }
  if (fpsLimit == 0) return true;
  const float target = (1.0f / static_cast<float>(fpsLimit)) * static_cast<float>(renderCount + 1);
  return !(target > renderAccumulator);
}

void KC_GAME::fCountFrame() {
  ++renderCount;
  if (renderAccumulator >= 1.0f) {
    measuredFps = renderCount;
    renderAccumulator = 0.0f;
    renderCount = 0;
  }
}

void KC_GAME::Render() {
  if (!timeForRender()) return;
  // Minimized or hidden: no frame at all. A fixed-step session draws every
  // frame, since its shots and its Render calls must not depend on the window.
  if (!session.fFixedStep() && kcAPP && !kcAPP->fIsShowing()) return;
  if (!fDrawWhileResting()) return;
  if (!kcRENDER || kcRENDER->fBeginScene() != 1) return;
  fCountFrame();
  KOR::fRun(_eRender, 0);
  session.fFrameDrawn(kcRENDER);
  const int64_t presented = kcRENDER->fGetDevice().fFramesPresented();
  kcRENDER->fEndScene();
  restingFrames = kcRENDER->fGetDevice().fFramesPresented() != presented ? 0 : restingFrames + 1;
  frameTimes.fFrame();
}

bool KC_GAME::fDrawWhileResting() {
  // Shots and scripted runs see every frame they ask for.
  if (session.fFixedStep()) return true;
  const unsigned long long events = fPumpedEventCount();
  if (events != eventsAtLastFrame) {
    eventsAtLastFrame = events;
    restingFrames = 0;
  }
  if (restingFrames < kRestAfter || ++restSkipped >= kRestEvery) {
    restSkipped = 0;
    return true;
  }
  return false;
}

void KC_GAME::fResolutionChange(int width, int height, bool fullScreenOn) {
  resolution = KS_POINT(width, height);
  fullScreen = fullScreenOn;
  if (kcAPP) kcAPP->fResizeWindow(width, height, fullScreen, desktopResolution);
  if (kcRENDER) {
    kcRENDER->fResolutionChange(width, height, fullScreen, desktopResolution);
    kcRENDER->ApplyMatrix();
  }
}

void KC_GAME::fSetWindowTitle(const char* text) {
  if (kcAPP) kcAPP->fSetWindowName(text);
}

void KC_GAME::fClearColorSet(KS_COLOR colour) {
  if (kcRENDER) kcRENDER->fSetClearColor(colour);
}

void KC_GAME::fCursorHide() {
  if (kcAPP) kcAPP->fMouseShowEX(false);
}

void KC_GAME::fCursorShow() {
  if (kcAPP) kcAPP->fMouseShowEX(true);
}

KS_POINT KC_GAME::fMousePosGet() const { return kcINPUT ? kcINPUT->mouse.current : KS_POINT(); }

void KC_GAME::fSetMousePos(float x, float y) {
  if (kcAPP) kcAPP->fSetCursorPos(static_cast<int>(x), static_cast<int>(y));
}

int KC_GAME::fResOpen(const char* packName) { return fResOpen(packName, nullptr); }

int KC_GAME::fResOpen(const char* packName, const char* password) {
  return kcRESOUCES ? kcRESOUCES->fOpenRepository(packName, password) : -1;
}

KS_TEXTURE* KC_GAME::fResGetImage(const std::string& name) {
  if (kcRESOUCES) return kcRESOUCES->fSubscribeImage(name);
  return kcRENDER ? kcRENDER->fGetDefaultTexture() : nullptr;
}

bool KC_GAME::fResFreeImage(KS_TEXTURE* texture) {
  if (kcRESOUCES) kcRESOUCES->fUnscribeImage(texture);
  return true;
}

bool KC_GAME::fResFreeImage(const std::string&) { return false; }

pugi::xml_document* KC_GAME::fResGetXmlDocument(const std::string& name) {
  return kcRESOUCES ? kcRESOUCES->fSubscribeXmlDocument(name) : nullptr;
}

int KC_GAME::fResLoadByteBuffer(const std::string& name) {
  return kcRESOUCES ? kcRESOUCES->fLoadByteBuffer(name) : -1;
}

KC_SOUND* KC_GAME::fResGetSound(const std::string& name, int bufferCount, bool streamed) {
  if (!kcRESOUCES || !kcSOUND) return nullptr;
  KS_RESOURCE* resource = kcRESOUCES->fGetResource(name);
  if (resource == nullptr) return nullptr;
  // Only a loaded byte buffer holds Ogg bytes; anything else gives an inert
  // sound instead of being read as one.
  const bool bytes = resource->ready && resource->kind == KS_RESOURCE::kByteBuffer;
  KC_SOUND* sound = kcSOUND->fGetSound(bytes ? resource->value : nullptr, bytes ? resource->byteCount : 0,
                                       bufferCount, streamed);
  // The sound reads the bytes in place for as long as the mixer keeps it, so
  // it holds a subscription: freeing the buffer then leaves them alone.
  if (sound != nullptr && bytes) ++resource->subscriptions;
  return sound;
}

int KC_GAME::fFileIsItemExist(const std::string& path) { return kcFILESYS ? kcFILESYS->fIsItemExist(path) : 0; }

void KC_GAME::fSetResourceDirectory(const std::string& folder) {
  if (kcFILESYS) kcFILESYS->fSetResourceDirectory(kcFILESYS->fGetGameDirectory() + folder);
}

void KC_GAME::fSetWindowIconFromFile() {
  // The icon ships as a plain picture in the resource folder; without it the
  // desktop shows its default icon.
  if (!kcAPP || !kcFILESYS) return;
  const std::string path = kcFILESYS->fGetResourceDirectory() + "icon.png";
  std::string bytes;
  const PLATFORM::ReadFile read = PLATFORM::fReadFile(path, kMaxIconBytes, true, bytes);
  if (read == PLATFORM::ReadFile::Missing) return;
  if (read != PLATFORM::ReadFile::Done || !kcAPP->fSetIcon(bytes.data(), bytes.size())) {
    fLog("window icon not set: " + path + ": " +
         (read == PLATFORM::ReadFile::Done ? "not a picture" : PLATFORM::fReadFileProblem(read)));
  }
}

std::string KC_GAME::fEngineConfigPath() const {
  // Without a documents folder (no HOME) there is nowhere to keep settings.
  const char* safe = KC_FILESYS::fGetSafeDirectory();
  if (safe == nullptr) return {};
  return std::string(safe) + "/" + companyName + "/" + gameName;
}

bool KC_GAME::fEngineConfigSave() {
  const std::string folder = fEngineConfigPath();
  if (folder.empty()) {
    fLog("-SaveEngineConfig: no documents folder, settings not saved");
    return false;
  }
  if (kcFILESYS && kcFILESYS->fIsItemExist(folder) != 2) kcFILESYS->fCreateDirectoryAtPath(folder);
  pugi::xml_document doc;
  pugi::xml_node node = doc.append_child("solvara_settings");
  node.append_attribute("game_name") = gameName.c_str();
  node.append_attribute("company_name") = companyName.c_str();
  node.append_attribute("resolution") = resolution.c_str();
  if (windowSize.x > 0 && windowSize.y > 0) node.append_attribute("window_size") = windowSize.c_str();
  // Replaced whole, as the save file is: a kill mid-write must not leave a
  // cut file that every later start would fail to read.
  std::ostringstream text;
  doc.save(text, "", pugi::format_raw | pugi::format_write_bom, pugi::encoding_utf8);
  const std::string bytes = text.str();
  return PLATFORM::fWriteFileAtomic(folder + "/config.xml", bytes.data(), bytes.size());
}

bool KC_GAME::fEngineConfigLoad() {
  fLog("-LoadEngineConfig");
  const std::string folder = fEngineConfigPath();
  if (folder.empty()) {
    fLog("-LoadEngineConfig: no documents folder, default settings kept");
    return false;
  }
  const std::string file = folder + "/config.xml";
  if (PLATFORM::fItemKind(file) != PLATFORM::ItemKind::File) fEngineConfigSave();
  pugi::xml_document doc;
  if (!doc.load_file(file.c_str())) return false;
  pugi::xml_node node = doc.first_child();
  gameName = node.attribute("game_name").as_string(gameName.c_str());
  companyName = node.attribute("company_name").as_string(companyName.c_str());
  if (pugi::xml_attribute res = node.attribute("resolution")) resolution.by_str(res.as_string());
  windowSize = fReadWindowSize(node.attribute("window_size").as_string());
  return true;
}

KS_POINT KC_GAME::fReadWindowSize(const char* text) {
  KS_POINT size(0, 0);
  size.by_str(text);
  if (size.x <= 0 || size.y <= 0) return KS_POINT(0, 0);
  return KS_POINT(std::clamp(size.x, KC_APP::kMinClientWidth, KC_APP::kMaxClientSide),
                  std::clamp(size.y, KC_APP::kMinClientHeight, KC_APP::kMaxClientSide));
}

bool KC_GAME::fWindowSizeLoad() {
  const std::string folder = fEngineConfigPath();
  if (folder.empty()) return false;
  const std::string file = folder + "/config.xml";
  // Only a regular file of a sensible size is read: a named pipe would
  // block the start, a huge file is no settings file.
  std::string bytes;
  if (PLATFORM::fReadFile(file, kMaxSettingsBytes, true, bytes) != PLATFORM::ReadFile::Done) return false;
  pugi::xml_document doc;
  if (!doc.load_buffer(bytes.data(), bytes.size())) {
    fLog("window size: " + file + " is not readable XML; the window takes its usual size");
    return false;
  }
  windowSize = fReadWindowSize(doc.first_child().attribute("window_size").as_string());
  return windowSize.x > 0;
}

void KC_GAME::fWindowSizeKeep() {
  if (kcAPP == nullptr || kcAPP->fGetWindow() == nullptr) return;
  int width = kcAPP->windowedWidth;
  int height = kcAPP->windowedHeight;
  if (!kcAPP->fullScreen) PLATFORM::fWindowClientSize(kcAPP->fGetWindow(), width, height);
  if (width <= 0 || height <= 0) return;
  windowSize = KS_POINT(width, height);
  // A window left as the last run had it, or as it always starts, leaves
  // the settings file alone.
  const KS_POINT usual = windowSizeRead.x > 0 ? windowSizeRead : resolution;
  if (windowSize == usual) return;
  if (!fEngineConfigSave()) fLog("window size not kept: the settings file could not be written");
}

uint32_t KC_GAME::updateSnd(void*) {
  for (;;) {
    KC_THREAD::lock(1);
    if (kcSOUND) kcSOUND->fUpdate();
    KC_THREAD::unlock(1);
    // Without a pause this round would spin a whole core while nothing plays.
    KC_THREAD::sleep(kSoundRoundPauseMs);
  }
  return 0;
}

KU_EVENT_ARG KC_GAME::ReleaseResource(KU_EVENT_ARG value) {
  if (!kcRESOUCES) return 0;
  const KS_RESOURCE* resource = kcRESOUCES->FindResourceByValue(reinterpret_cast<const void*>(value));
  if (resource && resource->kind == KS_RESOURCE::kTexture) {
    kcRESOUCES->fUnscribeImage(static_cast<const KS_TEXTURE*>(resource->value));
    fLog("texture unscribed");
  }
  return 0;
}

}  // namespace KOR
