// Window-system keys and buttons reach the input as the engine's key numbers.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/PlatformEvents.h"
#include "platform/PlatformKeys.h"

namespace P = KOR::PLATFORM;

TEST(KeyMap, KeysByCodeAndPosition) {
  // Each row pairs a key code with a physical position, and the third field is the engine number
  // fVirtualKey must return. Left and right variants and the keypad Enter share one number (16,
  // 17, 13), and 0 means the key has none.
  struct Case { SDL_Keycode sym; SDL_Scancode scan; int vk; } cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 'A'},          {SDLK_z, SDL_SCANCODE_Z, 'Z'},
      {SDLK_0, SDL_SCANCODE_0, '0'},          {SDLK_9, SDL_SCANCODE_9, '9'},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8}, {SDLK_TAB, SDL_SCANCODE_TAB, 9},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13}, {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16}, {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},   {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
      {SDLK_LALT, SDL_SCANCODE_LALT, 18},     {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27}, {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33}, {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
      {SDLK_END, SDL_SCANCODE_END, 35},       {SDLK_HOME, SDL_SCANCODE_HOME, 36},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},     {SDLK_UP, SDL_SCANCODE_UP, 38},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},   {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, 45}, {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
      {SDLK_F1, SDL_SCANCODE_F1, 112},        {SDLK_F12, SDL_SCANCODE_F12, 123},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},     {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},  {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
      // AZERTY: letters follow the print, the digit row its position.
      {SDLK_q, SDL_SCANCODE_A, 'Q'},          {SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},
      {SDLK_m, SDL_SCANCODE_SEMICOLON, 'M'},  {SDLK_COMMA, SDL_SCANCODE_M, 188},
      // A Cyrillic layout prints no Latin letter: the position decides.
      {0x444, SDL_SCANCODE_A, 'A'},
      // Keys the game has no number for.
      {SDLK_MENU, SDL_SCANCODE_MENU, 0},      {SDLK_F13, SDL_SCANCODE_F13, 0},
  };
  // Several rows share a number, so the scancode name in the failure message tells which row
  // failed.
  for (const Case& c : cases) EXPECT_EQ(P::fVirtualKey(c.sym, c.scan), c.vk) << SDL_GetScancodeName(c.scan);
}

TEST(KeyMap, ButtonsAreOneTwoFour) {
  // Left, right and middle give 1, 2 and 4. X1 gives 0, the same value unnumbered keys get.
  EXPECT_EQ(P::fVirtualButton(SDL_BUTTON_LEFT), 1);
  EXPECT_EQ(P::fVirtualButton(SDL_BUTTON_RIGHT), 2);
  EXPECT_EQ(P::fVirtualButton(SDL_BUTTON_MIDDLE), 4);
  EXPECT_EQ(P::fVirtualButton(SDL_BUTTON_X1), 0);
}

TEST(KeyMap, EventTranslation) {
  SDL_Event e{};
  P::WindowEvent out;
  // A key-down with repeat set still translates as KeyDown, with the usual number, 37 for Left.
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_LEFT;
  e.key.keysym.scancode = SDL_SCANCODE_LEFT;
  e.key.repeat = 1;
  ASSERT_TRUE(P::fTranslateEvent(e, out));
  EXPECT_EQ(out.kind, P::WindowEventKind::KeyDown) << "repeats are key-downs too";
  EXPECT_EQ(out.key, 37);
  // Only the type changes, so the same key fields now translate as KeyUp.
  e.type = SDL_KEYUP;
  ASSERT_TRUE(P::fTranslateEvent(e, out));
  EXPECT_EQ(out.kind, P::WindowEventKind::KeyUp);
  // A key whose number is 0 makes fTranslateEvent return false, so the caller drops the event.
  e.key.keysym.sym = SDLK_MENU;
  e.key.keysym.scancode = SDL_SCANCODE_MENU;
  EXPECT_FALSE(P::fTranslateEvent(e, out)) << "unnumbered keys are dropped";

  // Resetting the whole event keeps fields set for the key event from showing through the button
  // and motion members of the union.
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_MIDDLE;
  ASSERT_TRUE(P::fTranslateEvent(e, out));
  EXPECT_EQ(out.kind, P::WindowEventKind::ButtonUp);
  EXPECT_EQ(out.key, 4);

  e = SDL_Event{};
  e.type = SDL_MOUSEMOTION;
  // Negative and out-of-window coordinates come through as given. Translation does not clamp them.
  e.motion.x = -7;
  e.motion.y = 900;
  ASSERT_TRUE(P::fTranslateEvent(e, out));
  EXPECT_EQ(out.kind, P::WindowEventKind::MouseMove);
  EXPECT_EQ(out.x, -7);
  EXPECT_EQ(out.y, 900);

  // Focus and close window events are kept with their own kinds, while EXPOSED returns false.
  // out.kind is compared only for kept rows.
  struct WindowCase { Uint8 id; bool kept; P::WindowEventKind kind; } windowCases[] = {
      {SDL_WINDOWEVENT_FOCUS_GAINED, true, P::WindowEventKind::FocusGained},
      {SDL_WINDOWEVENT_FOCUS_LOST, true, P::WindowEventKind::FocusLost},
      {SDL_WINDOWEVENT_CLOSE, true, P::WindowEventKind::Close},
      {SDL_WINDOWEVENT_EXPOSED, false, P::WindowEventKind::None},
  };
  for (const WindowCase& c : windowCases) {
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = c.id;
    EXPECT_EQ(P::fTranslateEvent(e, out), c.kept) << int(c.id);
    if (c.kept) {
      EXPECT_EQ(out.kind, c.kind);
    }
  }
  // SDL_QUIT becomes the same Close kind as the window's close button, so the engine sees one kind
  // of close request.
  e = SDL_Event{};
  e.type = SDL_QUIT;
  ASSERT_TRUE(P::fTranslateEvent(e, out));
  EXPECT_EQ(out.kind, P::WindowEventKind::Close);
}

TEST(KeyMap, KeyDownsTeachTheLayoutWhatTheKeyPrints) {
  // The layout table is shared state, so the test saves the entry for A and writes it back at the
  // end.
  const char32_t before = P::fLayoutCharacter('A');
  SDL_Event e{};
  P::WindowEvent out;
  e.type = SDL_KEYDOWN;
  // After a key-down with code U+0444 at the A position, the table records that character for A.
  e.key.keysym.sym = 0x444;  // Cyrillic ef on the A position
  e.key.keysym.scancode = SDL_SCANCODE_A;
  ASSERT_TRUE(P::fTranslateEvent(e, out));
  EXPECT_EQ(P::fLayoutCharacter('A'), U'\u0444');
  // Keypad 5 is number 96 + 5 = 101 (keypad 0 is 96). Its entry reads '5', so the keypad code
  // itself is not stored.
  e.key.keysym.sym = SDLK_KP_5;  // keypad codes are not characters
  e.key.keysym.scancode = SDL_SCANCODE_KP_5;
  ASSERT_TRUE(P::fTranslateEvent(e, out));
  EXPECT_EQ(P::fLayoutCharacter(101), U'5');
  // Puts back the entry for A so later tests see the layout as it was.
  P::fSetLayoutCharacter('A', before);
}

// Alt, F10 and Alt chords are the desktop's; a key pressed before Alt is still
// released in the game, and Ctrl+Alt (how some layouts type) stays the game's.
TEST(KeyMap, SystemKeysStayOutOfTheGame) {
  // Rows run in order, and key 0 means the event must be dropped. The expected results depend on
  // earlier rows: an x-up under Alt is dropped because its down was dropped, while the A-up passes
  // because its first down did.
  struct Step { Uint32 type; SDL_Keycode sym; SDL_Scancode scan; Uint16 mod; int key; } steps[] = {
      {SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, 0},
      {SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X, KMOD_LALT, 0},
      {SDL_KEYUP, SDLK_x, SDL_SCANCODE_X, KMOD_LALT, 0},
      {SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT, 0},
      {SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, 0},
      {SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NONE, 0},
      {SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, 0},
      {SDL_KEYUP, SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, 0},
      {SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT, 0},
      {SDL_KEYDOWN, SDLK_F9, SDL_SCANCODE_F9, KMOD_NONE, 120},
      // Held into an Alt chord: its release still arrives.
      {SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_NONE, 'A'},
      {SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_LALT, 0},
      {SDL_KEYUP, SDLK_a, SDL_SCANCODE_A, KMOD_LALT, 'A'},
      {SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_RALT, 'Q'},
      {SDL_KEYUP, SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_RALT, 'Q'},
  };
  // index only labels the failing row in messages.
  int index = 0;
  for (const Step& s : steps) {
    SDL_Event e{};
    e.type = s.type;
    e.key.keysym.sym = s.sym;
    e.key.keysym.scancode = s.scan;
    e.key.keysym.mod = s.mod;
    P::WindowEvent out;
    // Alt itself, Alt chords (x, Return with right Alt), F10 and Alt+F4 are all dropped. F9 passes
    // as 120, which is F1's 112 + 8.
    EXPECT_EQ(P::fTranslateEvent(e, out), s.key != 0) << "step " << index;
    // The number is compared only for rows that must pass. This covers the A released under Alt
    // after a plain press, and the Q typed with Ctrl and right Alt.
    if (s.key != 0) {
      EXPECT_EQ(out.key, s.key) << "step " << index;
    }
    ++index;
  }
  // The close that Alt+F4 asks for comes as a window event, untouched.
  SDL_Event close{};
  // Alt+F4 was dropped above, so the close it asks for must arrive as a window event and still
  // translate to Close.
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  P::WindowEvent out;
  ASSERT_TRUE(P::fTranslateEvent(close, out));
  EXPECT_EQ(out.kind, P::WindowEventKind::Close);
}
