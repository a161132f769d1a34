#pragma once
// The editor's panel: draws the model with the game's board drawing in the
// game's window and turns the mouse and keys into the model's operations.
//
// The board area shows the layout on the half-tile grid: the layer being
// edited in full, the layers below it faint, the layers above it hidden, and
// a ghost tile where a click would place one (red where it does not fit).
// Left click places (or marks gold or bonus, by the tool), right click
// removes. Two bars of buttons sit below, the state line above; keys:
// PgUp/PgDn layers, arrows shift, M and V mirror left-right and top-bottom,
// Y cycles the symmetry, T the tool, Ctrl+Z/Ctrl+Y undo/redo, Ctrl+S save,
// Ctrl+O open, F5 Try, Escape quit. A click on a task's value types a new one.
//
// The verdict is judged again after each change, in the step that made it;
// the difficulty figure is measured in the background (EDITOR_DIFFICULTY)
// and shown once it is done.
#include <memory>
#include <string>
#include <vector>

#include "editor/EDITOR_DIFFICULTY.h"
#include "editor/EDITOR_FILE_LIST.h"
#include "editor/EDITOR_MODEL.h"
#include "editor/EDITOR_VERDICT.h"

namespace KOR {
class KC_FONT;
class KC_GUI_LINEBOX;
class KC_INPUT;
class KC_SPRITE;
struct KS_RENDER_TARGET;
struct KS_TEXTURE;
}  // namespace KOR
class MAHJONG_LAYOUT;
class PLAYER_PROFILE;

class EDITOR_PANEL {
 public:
  enum ACTION { action_none = 0, action_try = 1, action_quit = 2 };

  // `folder`: the player's own levels (made when saving); `background` and
  // `bar` are drawn behind the board and the bars (not owned, may be null).
  EDITOR_PANEL(const std::string& tileSet, PLAYER_PROFILE* player, KOR::KC_FONT* font, KOR::KC_SPRITE* background,
               KOR::KC_SPRITE* bar, const std::string& folder);
  ~EDITOR_PANEL();
  EDITOR_PANEL(const EDITOR_PANEL&) = delete;
  EDITOR_PANEL& operator=(const EDITOR_PANEL&) = delete;

  // A level file, or a layout of the other games (the first of a map file).
  bool Open(const std::string& path);
  // To the file opened or last saved, else a new "layout-N.xml" in the folder;
  // a thumbnail of the layout goes beside it (layout-N.png, kThumbWidth x
  // kThumbHeight), and a thumbnail that cannot be written is only logged.
  bool Save();
  static constexpr int kThumbWidth = 128;
  static constexpr int kThumbHeight = 96;
  // Open's list of the folder's files (the Open button, Ctrl+O); see
  // EDITOR_PANEL_PICKER.cpp.
  void OpenPicker();
  bool PickerOpen() const { return picker.open; }

  ACTION fUpdate();
  void fRender();
  // The file Try plays: the layout as it stands, written into the folder.
  const std::string& TryFile() const { return tryFile; }
  // Coming back from Try: the board is the panel's again.
  void Resume();
  // Ends the background measure (joins its thread); before the game's
  // services go.
  void Stop();
  const EDITOR_DIFFICULTY& Difficulty() const { return *difficulty; }

  EDITOR_MODEL model;
  std::string status;  // the last message (saved, could not open, ...); default empty

 private:
  struct BUTTON {
    std::string label;
    float x, y, w, h;
    int id;
  };
  void Sync();
  void LayoutButtons();
  void Press(int id);
  bool MouseCell(int& x, int& y) const;
  void DrawRect(float x, float y, float w, float h, uint32_t argb);
  void DrawText(float x, float y, const std::string& text, uint32_t argb);
  // The layers up to `top`; only `edited` in full (all of them when < 0).
  void DrawLayers(int top, int edited);
  // EDITOR_PANEL_THUMBNAIL.cpp: the layout drawn off screen, made small and
  // written as a PNG; false with the reason.
  bool WriteThumbnail(const std::string& file, std::string& why);
  void ReleaseThumbnailTarget();
  void ClosePicker();
  // EDITOR_PANEL_TASK.cpp: the line box for a task's value, centred at (x, y).
  void OpenTaskField(int which, float x, float y);
  void CloseTaskField();
  void UpdateTaskField(KOR::KC_INPUT* in);
  void RenderTaskField();
  void ReleaseTaskField();
  void UpdatePicker(KOR::KC_INPUT* in);
  void RenderPicker();

  struct PICKER {
    bool open = false;                       // default closed
    std::vector<EDITOR_FILE_ENTRY> files;    // default empty
    std::vector<KOR::KS_TEXTURE*> thumbs;    // per file, null without one; owned
    std::vector<std::unique_ptr<KOR::KC_SPRITE>> sprites;  // per file, over thumbs
    int selected = -1;                       // default none
    int top = 0;                             // first row shown; default 0
  };

  std::unique_ptr<MAHJONG_LAYOUT> board;  // the drawing board, never dealt
  KOR::KC_FONT* font;                     // not owned
  KOR::KC_SPRITE* background;             // not owned, may be null
  KOR::KC_SPRITE* bar;                    // not owned, may be null
  std::string folder;                     // the player's levels folder
  std::string path;                       // the file being edited; empty for a new one
  std::string tryFile;                    // default <folder>/.try.xml
  EDITOR_VERDICT verdict;                 // of the present revision
  std::unique_ptr<EDITOR_DIFFICULTY> difficulty;  // measures each revision in the background
  unsigned syncedRevision = ~0u;          // default: never
  int tool = 0;                           // 0 tiles, 1 gold mark, 2 bonus mark
  std::vector<BUTTON> buttons;
  ACTION pending = action_none;
  KOR::KS_RENDER_TARGET* thumbTarget = nullptr;  // made with the first thumbnail; default null
  KOR::KS_TEXTURE* thumbFelt = nullptr;          // the thumbnails' background; default null
  PICKER picker;
  std::unique_ptr<KOR::KC_GUI_LINEBOX> taskField;  // while a value is typed; default none
  KOR::KS_TEXTURE* taskFieldBack = nullptr;         // its background; default null
  int taskEditing = 0;                              // the task typed into, 1 or 2; default 0
};
