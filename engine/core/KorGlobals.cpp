/*
 * Defines the globals declared in KorGlobals.h: service pointers, the step, command-line values
 * and event slots, all zero or null at start except the error text.
 */
#include "core/KorGlobals.h"

namespace KOR {

// Null until the game service creates each service.
KC_GAME* kcGAME = nullptr;
KC_INPUT* kcINPUT = nullptr;
KC_APP* kcAPP = nullptr;
KC_RENDER* kcRENDER = nullptr;
KC_TIMER* kcTIMER = nullptr;
KC_RANDOM* kcRANDOM = nullptr;
KC_FILESYS* kcFILESYS = nullptr;
KC_SOUND_MIXER* kcSOUND = nullptr;
KC_RESOURCE_LOADER* kcRESOUCES = nullptr;

float sfDt = 0.0f;
KS_POINT* _ptMousePos = nullptr;
// Starts with a fixed text, not empty; KC_FILESYS overwrites it when it cannot create the
// Resources folder.
std::string _sgErrorValue = "Created with Solvara2 30.07.12";
int _siArgCount = 0;
char** _spArgValues = nullptr;
int _siExitStatus = 0;

// Running an unset slot through fRun does nothing but return -108.
KS_EVENT* _eStartGame = nullptr;
KS_EVENT* _eInitit = nullptr;
KS_EVENT* _eStartLoop = nullptr;
KS_EVENT* _eUpdate = nullptr;
KS_EVENT* _eRender = nullptr;
KS_EVENT* _eFocusGain = nullptr;
KS_EVENT* _eFocusLost = nullptr;
KS_EVENT* _eCloseGame = nullptr;
KS_EVENT* _eResourceRelease = nullptr;
KS_EVENT* _eGlobalError = nullptr;
KS_EVENT* _eKeyDown = nullptr;
KS_EVENT* _eKeyUp = nullptr;
KS_EVENT* _eMove = nullptr;
KS_EVENT* _eApplicationSignal = nullptr;
KS_EVENT* _ePreRender = nullptr;
KS_EVENT* _eRenderSignal = nullptr;
KS_EVENT* _eMouseDown = nullptr;
KS_EVENT* _eMouseUp = nullptr;
KS_EVENT* _eTouch = nullptr;
KS_EVENT* _eSensor = nullptr;
KS_EVENT* _eGesture = nullptr;
KS_EVENT* _eManupulator = nullptr;
KS_EVENT* _eStopLoop = nullptr;
KS_EVENT* _eMouseLeave = nullptr;
KS_EVENT* _eMouseCome = nullptr;
KS_EVENT* _eCustom = nullptr;

}  // namespace KOR
