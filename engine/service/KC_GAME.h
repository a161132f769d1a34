#pragma once
// The game service: creates the engine's services, holds the run-time
// settings and runs the paced main loop (update steps against the UPS limit,
// drawn frames against the FPS limit). The sound mixer is fed by a second
// thread started from fRun.
#include <cstdint>
#include <string>

#include "core/KC_TIMER.h"
#include "core/KS_EVENT.h"
#include "math/KS_COLOR.h"
#include "math/KS_POINT.h"
#include "service/KC_COMMAND_LINE.h"
#include "service/KC_FRAME_TIMES.h"
#include "service/KC_SESSION.h"
#include "service/KS_GAME_SERVICE.h"

namespace pugi {
class xml_document;
}

namespace KOR {

struct KS_TEXTURE;
class KC_SOUND;

class KC_GAME : public KS_GAME_SERVICE {
 public:
  typedef void (*SleepFn)(uint32_t milliseconds);

  KC_GAME();
  static KC_GAME* fGetGame();

  // Reads the command line (the engine's session options plus whatever the
  // game added to `commandLine`) before anything is created. False when the
  // program should end now: help or version shown (status 0) or a bad
  // command line reported in one line (status 2); the status is left in
  // _siExitStatus.
  bool fReadCommandLine(int argc, const char* const* argv);
  // Creates the services and runs the game's Init. 0 when done; -1 when no
  // window or renderer could start: the game's Init is not run, fRun
  // returns at once and _siExitStatus is 1 (nothing can be shown, so the
  // program ends instead of running unseen).
  int fInitialise(const char* gameName);
  void fRun();
  void Update();
  void Render();
  bool timeForUpdate();
  bool timeForRender();
  void fExit() { running = false; }
  bool fStartFailed() const { return startFailed; }
  // A moment of the run in the --frame-times file, with the live textures,
  // render targets and sounds; nothing without the option.
  void fMark(const std::string& label);

  void fResolutionChange(int width, int height, bool fullScreenOn);
  KS_POINT fGetCurrentResolution() const { return resolution; }
  void fSetWindowTitle(const char* text);
  void fClearColorSet(KS_COLOR colour);
  void fCursorHide();
  void fCursorShow();
  KS_POINT fMousePosGet() const;
  void fSetMousePos(float x, float y);

  // The resource loader's common calls (kcRESOUCES); without a loader they
  // answer -1, the renderer's default texture, or null.
  int fResOpen(const char* packName);
  int fResOpen(const char* packName, const char* password);
  KS_TEXTURE* fResGetImage(const std::string& name);
  bool fResFreeImage(KS_TEXTURE* texture);
  bool fResFreeImage(const std::string& name);  // frees nothing
  pugi::xml_document* fResGetXmlDocument(const std::string& name);
  int fResLoadByteBuffer(const std::string& name);
  // A sound made by the mixer from a loaded byte buffer; null when the
  // loader knows no such resource (or there is no loader or mixer).
  KC_SOUND* fResGetSound(const std::string& name, int bufferCount, bool streamed);

  int fFileIsItemExist(const std::string& path);
  void fSetResourceDirectory(const std::string& folder);
  void fGameNameSet(const std::string& text) { gameName = text; }
  void fCompanyNameSet(const std::string& text) { companyName = text; }
  bool fEngineConfigLoad();
  bool fEngineConfigSave();
  std::string fEngineConfigPath() const;
  // Only the window's size from the settings file, which it neither makes
  // nor changes; true when one was taken into windowSize.
  bool fWindowSizeLoad();
  // A window size from its text in the settings file: (0, 0), the
  // resolution's, for a missing, unreadable or non-positive one; any other
  // clamped into the bounds a window may have.
  static KS_POINT fReadWindowSize(const char* text);
  // At the end of the run: the window's size into the settings file when
  // the player changed it.
  void fWindowSizeKeep();
  void fSetWindowIconFromFile();

  static KU_EVENT_ARG ReleaseResource(KU_EVENT_ARG value);
  static uint32_t updateSnd(void* ignored);

  void fXmlFileCreateDefault() {}
  void fRegrIntoScripr(const char*) {}

  // Counts one update step that passed the gate and closes the measuring
  // window once a second has accumulated.
  void fCountUpdate();
  void fCountFrame();
  // Logs what failed, marks the start as failed and answers -1.
  int fStartUpFailed(const char* what);

  float renderAccumulator = 0.0f;  // s since the measuring window opened
  float updateAccumulator = 0.0f;  // s since the measuring window opened
  KC_TIMER pacing;                 // the loop's own timer, apart from the global one
  int renderCount = 0;
  int updateCount = 0;
  // A fixed-step session draws one step in this many (1: every step), and
  // the steps a shot is due in. Long scripted runs and replays skip most
  // pictures (--draw-every): drawing is most of their cost on a software
  // renderer, and the game's state does not depend on it.
  int fixedDrawEvery = 1;
  SleepFn sleepFn;                 // how the update gate waits; the platform sleep by default
  KC_COMMAND_LINE commandLine;     // the engine's options, and the game's once it adds them
  KC_SESSION session;              // seed, fixed step, record and replay, shots, exit step
  KC_FRAME_TIMES frameTimes;       // --frame-times: processor time per frame, moments of the run
  std::string frameTimesPath;      // empty: not measured
  bool startFailed = false;        // no window or renderer: nothing may run
  KS_POINT windowSizeRead;         // windowSize as the settings file gave it at start
  // At rest (kRestAfter frames in a row equal to the picture shown, and no
  // input since) a live session draws one pass in kRestEvery: a board whose
  // only change is its clock then costs a sixth of the frames. Input brings
  // the full rate back at once, anything else within kRestEvery passes.
  static constexpr int kRestAfter = 6;
  static constexpr int kRestEvery = 6;
  int restingFrames = 0;           // frames in a row the renderer found unchanged
  int restSkipped = 0;             // passes left undrawn since the last frame at rest
  unsigned long long eventsAtLastFrame = 0;
  // Whether this pass draws; false while resting between drawn passes.
  bool fDrawWhileResting();
};

}  // namespace KOR
