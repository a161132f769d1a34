#pragma once
// The engine's global service pointers, the update step and the event slots.
// Every pointer stays null until the game service creates its service.
#include <string>

#include "core/KS_EVENT.h"

namespace KOR {

class KC_GAME;
class KC_INPUT;
class KC_APP;
class KC_RENDER;
class KC_TIMER;
class KC_RANDOM;
class KC_FILESYS;
class KC_SOUND_MIXER;
class KC_RESOURCE_LOADER;
struct KS_POINT;

extern KC_GAME* kcGAME;
extern KC_INPUT* kcINPUT;
extern KC_APP* kcAPP;
extern KC_RENDER* kcRENDER;
extern KC_TIMER* kcTIMER;
extern KC_RANDOM* kcRANDOM;
extern KC_FILESYS* kcFILESYS;
extern KC_SOUND_MIXER* kcSOUND;
extern KC_RESOURCE_LOADER* kcRESOUCES;

// Length in seconds of the last update step; all animation reads it.
extern float sfDt;
// The input module's current mouse position (logical pixels); sliders read it.
extern KS_POINT* _ptMousePos;
// Last error text of the resource loader and the file system.
extern std::string _sgErrorValue;
// The process's command line as main received it (argument count 0 and a
// null list until then), and the status main ends the process with.
extern int _siArgCount;
extern char** _spArgValues;
extern int _siExitStatus;

// Event slots, null until set.
extern KS_EVENT* _eStartGame;
extern KS_EVENT* _eInitit;
extern KS_EVENT* _eStartLoop;
extern KS_EVENT* _eUpdate;
extern KS_EVENT* _eRender;
extern KS_EVENT* _eFocusGain;
extern KS_EVENT* _eFocusLost;
extern KS_EVENT* _eCloseGame;
extern KS_EVENT* _eResourceRelease;
extern KS_EVENT* _eGlobalError;
extern KS_EVENT* _eKeyDown;
extern KS_EVENT* _eKeyUp;
extern KS_EVENT* _eMove;
// Reserved slots: nothing sets or runs them.
extern KS_EVENT* _eApplicationSignal;
extern KS_EVENT* _ePreRender;
extern KS_EVENT* _eRenderSignal;
extern KS_EVENT* _eMouseDown;
extern KS_EVENT* _eMouseUp;
extern KS_EVENT* _eTouch;
extern KS_EVENT* _eSensor;
extern KS_EVENT* _eGesture;
extern KS_EVENT* _eManupulator;
extern KS_EVENT* _eStopLoop;
extern KS_EVENT* _eMouseLeave;
extern KS_EVENT* _eMouseCome;
extern KS_EVENT* _eCustom;

}  // namespace KOR
