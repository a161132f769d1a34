// Sections: construction and files; the step (mouse, keys, buttons); drawing.
// The layout's thumbnail is drawn in EDITOR_PANEL_THUMBNAIL.cpp, Open's list
// of files in EDITOR_PANEL_PICKER.cpp, the field for a task's value in
// EDITOR_PANEL_TASK.cpp.
#include "editor/EDITOR_PANEL.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "editor/LAYOUT_IMPORT.h"
#include "font/KC_FONT.h"
#include "gui/KC_GUI_LINEBOX.h"
#include "input/KC_INPUT.h"
#include "render/KC_SPRITE.h"

namespace fs = std::filesystem;
using KOR::fLog;

namespace {

// Ids start at 1. Suit buttons use b_suit plus the suit index, so Press recovers the suit by
// subtraction.
enum BUTTON_ID {
  b_layer_down = 1, b_layer_up, b_left, b_right, b_up, b_down, b_mirror_lr, b_mirror_tb, b_symmetry, b_tool,
  b_undo, b_redo, b_open, b_save, b_try, b_quit, b_gold_less, b_gold_more, b_task1, b_task2, b_task1_value,
  b_task2_value,
  b_suit = 100  // + suit index
};

// Height of each bar line; both rows of bottom buttons and the top bar's first line use it.
constexpr float kBarHeight = 34.0f;
constexpr float kSecondLine = 30.0f;  // the top bar's second line, above the board's frame
constexpr float kScreenW = 1024.0f;
constexpr float kScreenH = 768.0f;
// Indexed by EDITOR_SYMMETRY and by tool (0 tiles, 1 gold, 2 bonus), so these arrays must keep
// their order and counts.
const char* const kSymmetryNames[] = {"Symmetry: off", "Symmetry: L-R", "Symmetry: T-B", "Symmetry: both"};
const char* const kToolNames[] = {"Tool: tiles", "Tool: gold", "Tool: bonus"};

// Off, time 3:00, moves (0: the deal's count), money 1000, off again.
EDITOR_TASK fNextTask(const EDITOR_TASK& task) {
  // Each step also resets the value to that type's starting text, so a typed value is replaced
  // when the type changes.
  if (task.type.empty()) return {"time", "3.00"};
  if (task.type == "time") return {"moves", "0"};
  if (task.type == "moves") return {"money", "1000"};
  return {};
}

std::string fTaskLabel(int which, const EDITOR_TASK& task) {
  // For example "T1 time" or "T2 none".
  return "T" + std::to_string(which) + " " + (task.type.empty() ? "none" : task.type);
}

}  // namespace

// --- construction and files ------------------------------------------------------------

EDITOR_PANEL::EDITOR_PANEL(const std::string& tileSet, PLAYER_PROFILE* player, KOR::KC_FONT* panelFont,
                           KOR::KC_SPRITE* backgroundSprite, KOR::KC_SPRITE* barSprite, const std::string& levels)
    : model(_layout_cols, _layout_rows),
      board(std::make_unique<MAHJONG_LAYOUT>(tileSet, player, true, nullptr, nullptr)),
      font(panelFont),
      background(backgroundSprite),
      bar(barSprite),
      folder(levels),
      tryFile((fs::path(levels) / ".try.xml").string()),
      difficulty(std::make_unique<EDITOR_DIFFICULTY>()) {
  // The model was made before the tile set set the board's size.
  model = EDITOR_MODEL(_layout_cols, _layout_rows);
  // Buttons are laid out only after the model is rebuilt, because their labels read its level.
  LayoutButtons();
  fLog("editor: board origin " + std::to_string(static_cast<int>(board->origin.x)) + "," +
       std::to_string(static_cast<int>(board->origin.y)) + " tile " + std::to_string(_layout_chip_width) + "x" +
       std::to_string(_layout_chip_height));
}

EDITOR_PANEL::~EDITOR_PANEL() {
  Stop();
  ClosePicker();
  ReleaseTaskField();
  ReleaseThumbnailTarget();
}

void EDITOR_PANEL::Stop() { difficulty->Stop(); }

bool EDITOR_PANEL::Open(const std::string& file) {
  EDITOR_LEVEL level;
  std::string error;
  pugi::xml_document doc;
  // A file counts as a level file only when it parses as XML and has a top-level tiles element;
  // anything else, including XML without tiles, goes to the importer.
  const bool levelFile = doc.load_file(file.c_str()) && doc.child("tiles");
  if (levelFile) {
    if (!fReadEditorLevel(doc, level, error)) {
      status = "cannot open " + fs::path(file).filename().string() + ": " + error;
      return false;
    }
    // Only a level file sets path, so a later Save writes over that same file.
    path = file;
  } else {
    std::vector<IMPORTED_LAYOUT> imported;
    if (!fImportLayoutFile(file, _layout_cols, _layout_rows, imported, error) || imported.empty()) {
      status = "cannot open " + fs::path(file).filename().string() + ": " + error;
      return false;
    }
    level = imported.front().level;
    path.clear();  // saved as a level file of our own, never over the other game's file
  }
  // Replace makes opening undoable and leaves the level unmodified. Its revision change makes the
  // next fUpdate rebuild the board.
  model.Replace(level);
  status = "opened " + fs::path(file).filename().string();
  fLog("editor: " + status);
  return true;
}

bool EDITOR_PANEL::Save() {
  std::error_code error;
  fs::create_directories(folder, error);
  if (path.empty()) {
    // A level without a path takes the first free name among layout-1.xml up to layout-9999.xml.
    // If all of those exist, path stays empty and the save below is refused.
    for (int n = 1; n < 10000; ++n) {
      const fs::path candidate = fs::path(folder) / ("layout-" + std::to_string(n) + ".xml");
      if (!fs::exists(candidate, error)) {
        path = candidate.string();
        break;
      }
    }
  }
  std::string why;
  if (path.empty() || !fWriteEditorLevelFile(path, model.Level(), why)) {
    status = "not saved: " + why;
    return false;
  }
  model.MarkSaved();
  // The level is saved even when it cannot be dealt; the verdict only adds a note to the status.
  status = "saved " + fs::path(path).filename().string() + (verdict.dealable ? "" : " (not dealable: " + verdict.text + ")");
  fLog("editor: " + status);
  // The level is saved whatever becomes of its picture.
  const std::string picture = fs::path(path).replace_extension(".png").string();
  if (WriteThumbnail(picture, why)) {
    fLog("editor: thumbnail " + fs::path(picture).filename().string());
  } else {
    fLog("editor: no thumbnail for " + fs::path(path).filename().string() + ": " + why);
  }
  return true;
}

void EDITOR_PANEL::Resume() {
  // A revision the model has not reached forces the next fUpdate to run Sync, so the board is
  // rebuilt after Try.
  syncedRevision = ~0u;
  status = "back from Try";
  fLog("editor: back from Try");
}

// --- the step --------------------------------------------------------------------------------

void EDITOR_PANEL::LayoutButtons() {
  // Rebuilt from scratch each time, because the symmetry, tool, suit and task labels follow the
  // model's state.
  buttons.clear();
  const auto row = [&](float y, const std::vector<std::pair<std::string, int>>& items) {
    float x = 6.0f;
    for (const auto& [label, id] : items) {
      // The width follows the label's text; without a font, 8 pixels per character are assumed.
      const float w = 14.0f + static_cast<float>(font ? font->GetLineLen(label.c_str()) : 8 * label.size());
      buttons.push_back({label, x, y, w, kBarHeight - 6.0f, id});
      x += w + 5.0f;
    }
  };
  const EDITOR_LEVEL& level = model.Level();
  // The first row sits in the upper of the bottom bar's two lines, the second row below it.
  row(kScreenH - 2 * kBarHeight + 3.0f,
      {{"Layer -", b_layer_down}, {"Layer +", b_layer_up}, {"<", b_left}, {">", b_right}, {"^", b_up}, {"v", b_down},
       {"Mirror L-R", b_mirror_lr}, {"Mirror T-B", b_mirror_tb}, {kSymmetryNames[model.Symmetry()], b_symmetry},
       {kToolNames[tool], b_tool}, {"Undo", b_undo}, {"Redo", b_redo}});
  std::vector<std::pair<std::string, int>> second;
  static const char* const shortSuits[] = {"Dig", "Dot", "Bam", "Dra", "Win", "Flo", "Sea"};
  for (int s = 0; s < editor_suit_count; ++s) {
    second.emplace_back(std::string(level.suits[s] ? "+" : "-") + shortSuits[s], b_suit + s);
  }
  second.emplace_back("Gold-", b_gold_less);
  second.emplace_back("Gold+", b_gold_more);
  second.emplace_back("Open", b_open);
  second.emplace_back("Save", b_save);
  second.emplace_back("Try", b_try);
  second.emplace_back("Quit", b_quit);
  row(kScreenH - kBarHeight + 3.0f, second);
  // The tasks, each with its value to click and type, on the header's
  // second line.
  std::vector<std::pair<std::string, int>> tasks = {{fTaskLabel(1, level.task1), b_task1}};
  // A value button exists only for a task that is set, so the buttons list changes with the tasks.
  if (!level.task1.type.empty()) tasks.emplace_back(level.task1.value, b_task1_value);
  tasks.emplace_back(fTaskLabel(2, level.task2), b_task2);
  if (!level.task2.type.empty()) tasks.emplace_back(level.task2.value, b_task2_value);
  // The tasks row goes on the top bar's second line, just below the first.
  row(kBarHeight - 2.0f, tasks);
}

void EDITOR_PANEL::Press(int id) {
  const EDITOR_LEVEL& level = model.Level();
  switch (id) {
    case b_layer_down: model.LayerDown(); break;
    case b_layer_up: model.LayerUp(); break;
    case b_left: model.Shift(-1, 0); break;
    case b_right: model.Shift(1, 0); break;
    case b_up: model.Shift(0, -1); break;
    case b_down: model.Shift(0, 1); break;
    case b_mirror_lr: model.MirrorLeftRight(); break;
    case b_mirror_tb: model.MirrorTopBottom(); break;
    // Cycles none, left-right, top-bottom, both, then back to none.
    case b_symmetry: model.SetSymmetry(static_cast<EDITOR_SYMMETRY>((model.Symmetry() + 1) % 4)); break;
    case b_tool: tool = (tool + 1) % 3; break;
    case b_undo: model.Undo(); break;
    case b_redo: model.Redo(); break;
    // At 0, Gold- asks for -1, which SetSpecsTotal refuses, so the count stays at 0.
    case b_gold_less: model.SetSpecsTotal(level.specsTotal - 1); break;
    case b_gold_more: model.SetSpecsTotal(level.specsTotal + 1); break;
    case b_task1: model.SetTask(1, fNextTask(level.task1)); break;
    case b_task2: model.SetTask(2, fNextTask(level.task2)); break;
    case b_task1_value:
    case b_task2_value:
      // The field opens centred under its value button, which is in the buttons list only while
      // that task is set.
      for (const BUTTON& b : buttons) {
        if (b.id == id) OpenTaskField(id == b_task1_value ? 1 : 2, b.x + b.w / 2.0f, b.y + b.h + kBarHeight / 2.0f + 2.0f);
      }
      break;
    case b_open: OpenPicker(); break;
    case b_save: Save(); break;
    case b_try: {
      std::string why;
      std::error_code error;
      fs::create_directories(folder, error);
      // Try needs a dealable verdict and a written .try.xml. Only then is pending set to
      // action_try, which fUpdate returns to its caller.
      if (!verdict.dealable) {
        status = "cannot try: " + verdict.text;
      } else if (!fWriteEditorLevelFile(tryFile, model.Level(), why)) {
        status = "cannot try: " + why;
      } else {
        // The level about to load reads the tile set again; the measure,
        // which reads its geometry, stands still until the editor is back.
        difficulty->Pause();
        pending = action_try;
      }
      break;
    }
    case b_quit: pending = action_quit; break;
    default:
      // Ids from b_suit to b_suit+6 toggle that suit.
      if (id >= b_suit && id < static_cast<int>(b_suit) + static_cast<int>(editor_suit_count)) model.ToggleSuit(id - b_suit);
      break;
  }
  // Laid out again after every press, since most presses change some label.
  LayoutButtons();
}

bool EDITOR_PANEL::MouseCell(int& x, int& y) const {
  if (!KOR::kcINPUT) return false;
  float mx = 0.0f, my = 0.0f;
  KOR::kcINPUT->fGetMousePos(&mx, &my);
  // The top bar's two lines and the bottom bar's two lines are not board cells.
  if (my < kBarHeight + kSecondLine || my >= kScreenH - 2 * kBarHeight) return false;
  // Integer halves, so an odd chip size rounds down before the division.
  const float halfW = static_cast<float>(_layout_chip_width / 2);
  const float halfH = static_cast<float>(_layout_chip_height / 2);
  if (halfW <= 0.0f || halfH <= 0.0f) return false;
  const int layer = model.Layer();
  // Each layer is drawn shifted by the chip offset (right in x, up in y), so that shift is undone
  // before dividing by half a tile and rounding. Example: origin x 100, half width 20, layer 0 and
  // mouse x 163 give 3.15, which is cell 3.
  const float fx = (mx - board->origin.x - static_cast<float>(layer * _chip_offset_x)) / halfW;
  const float fy = (my - board->origin.y + static_cast<float>(layer * _chip_offset_y)) / halfH;
  x = static_cast<int>(std::lround(fx));
  y = static_cast<int>(std::lround(fy));
  return model.OnBoard(x, y);
}

EDITOR_PANEL::ACTION EDITOR_PANEL::fUpdate() {
  // Reset each step so that an action is returned only once.
  pending = action_none;
  KOR::KC_INPUT* in = KOR::kcINPUT;
  // Keys and board clicks below act only while neither Open's list nor the task field is up.
  if (picker.open) {
    // The list takes the keys and the mouse while it is up, and so does
    // the task's field.
    UpdatePicker(in);
  } else if (taskField) {
    UpdateTaskField(in);
  } else if (in) {
    // While key 17 is held, letters take their ctrl meanings: ctrl+Y redoes, while Y alone cycles
    // the symmetry.
    const bool ctrl = in->fKey(17) > 0;
    // Keys 33 and 34 change the layer, keys 37 to 40 shift the layout, 116 tries, and 27 quits.
    if (in->fKeyDown(33)) Press(b_layer_up);
    if (in->fKeyDown(34)) Press(b_layer_down);
    if (in->fKeyDown(37)) Press(b_left);
    if (in->fKeyDown(39)) Press(b_right);
    if (in->fKeyDown(38)) Press(b_up);
    if (in->fKeyDown(40)) Press(b_down);
    if (ctrl && in->fKeyDown('Z')) Press(b_undo);
    if (ctrl && in->fKeyDown('Y')) Press(b_redo);
    if (ctrl && in->fKeyDown('S')) Press(b_save);
    if (ctrl && in->fKeyDown('O')) Press(b_open);
    if (in->fKeyDown(116)) Press(b_try);
    if (!ctrl && in->fKeyDown('M')) Press(b_mirror_lr);
    if (!ctrl && in->fKeyDown('V')) Press(b_mirror_tb);
    if (!ctrl && in->fKeyDown('T')) Press(b_tool);
    if (!ctrl && in->fKeyDown('Y')) Press(b_symmetry);
    if (in->fKeyDown(27)) Press(b_quit);
    float mx = 0.0f, my = 0.0f;
    in->fGetMousePos(&mx, &my);
    bool onButton = false;
    // A press on a button is consumed there, so the same click cannot also edit the board.
    if (in->fKeyDown(1)) {
      for (const BUTTON& b : buttons) {
        if (mx >= b.x && mx < b.x + b.w && my >= b.y && my < b.y + b.h) {
          Press(b.id);
          onButton = true;
          break;
        }
      }
    }
    int x = 0, y = 0;
    if (!onButton && MouseCell(x, y)) {
      if (in->fKeyDown(1)) {
        // The tool chooses what input 1 does on a cell; input 2 always removes, whatever the tool.
        if (tool == 0) model.Place(x, y);
        if (tool == 1) model.ToggleGold(x, y);
        if (tool == 2) model.ToggleBonus(x, y);
        LayoutButtons();
      } else if (in->fKeyDown(2)) {
        model.Remove(x, y);
        LayoutButtons();
      }
    }
  }
  // Sync runs after all input in this step, so several edits in one step rebuild the board once.
  if (syncedRevision != model.Revision()) Sync();
  return pending;
}

void EDITOR_PANEL::Sync() {
  syncedRevision = model.Revision();
  pugi::xml_document doc;
  const std::string xml = fEditorLevelXml(model.Level());
  // The board is loaded from the same XML a save would write, so what is shown matches the file.
  doc.load_buffer(xml.data(), xml.size());
  board->LoadFromXML("editor", &doc);
  // Undealt tiles show their bodies only (gold, bonus or plain).
  for (MAHJONG_CHIP* chip : board->chips) {
    // Tiles whose type the deal would choose are set to -1 for drawing.
    if (chip->type == 42) chip->type = -1;
  }
  verdict = fJudgeLevel(model.Level());
  // Every change resubmits the level, with its revision, to the difficulty measure.
  difficulty->Submit(model.Level(), model.Revision());
  LayoutButtons();
}

// --- drawing ----------------------------------------------------------------------------------

void EDITOR_PANEL::DrawRect(float x, float y, float w, float h, uint32_t argb) {
  // The bar sprite is stretched and tinted for each rectangle. Its colour is put back to white
  // afterwards, so later draws with it are not tinted.
  if (!bar) return;
  bar->fSetSize(w, h);
  bar->fCalculateHotSpot(KETEC::HOT_CENTER);
  bar->fSetColor(KOR::KS_COLOR(argb));
  bar->fSetPos(x + w / 2.0f, y + h / 2.0f, 0.0f);
  bar->fRender();
  bar->fSetColor(KOR::KS_COLOR(0xFFFFFFFFu));
}

void EDITOR_PANEL::DrawText(float x, float y, const std::string& text, uint32_t argb) {
  if (!font) return;
  // The font is the game's: its alignment and colour are put back.
  const KETEC::HOT_SPOT kept = font->fGetHotSpot();
  font->fSetHotSpot(KETEC::HOT_TOP_LEFT);
  font->fSetColor(argb);
  font->Render(x, y, text.c_str());
  font->fSetColor(0xFFFFFFFFu);
  font->fSetHotSpot(kept);
}

void EDITOR_PANEL::DrawLayers(int top, int edited) {
  KOR::KC_SPRITE* bodies[3] = {board->spriteChip.get(), board->spriteSpecial.get(), board->spriteBonus.get()};
  // Layers above top are not drawn, nor layers above the board's highest.
  for (int level = 0; level <= std::min(board->topLevel, top); ++level) {
    // Lower layers faint, the edited one in full; higher layers are hidden.
    const bool full = edited < 0 || level == edited;
    const KOR::KS_COLOR tint = full ? KOR::KS_COLOR(0xFFFFFFFFu) : KOR::KS_COLOR(0x66FFFFFFu);
    for (MAHJONG_CHIP* chip : board->chips) {
      if (chip->level != level) continue;
      // All shadows of a layer are drawn before any of its bodies, so no shadow falls over a tile
      // of the same layer.
      if (full) chip->fRenderShadow(board->spriteShadow.get());
    }
    for (MAHJONG_CHIP* chip : board->chips) {
      if (chip->level != level) continue;
      // Gold wins over bonus when a tile has both marks.
      KOR::KC_SPRITE* body = chip->special ? bodies[1] : chip->bonus ? bodies[2] : bodies[0];
      if (body) body->fSetColor(tint);
      chip->SetSpriteColor(tint);
      chip->fRender(body, false, nullptr);
      chip->SetSpriteColor(0xFFFFFFFFu);
      if (body) body->fSetColor(KOR::KS_COLOR(0xFFFFFFFFu));
    }
  }
}

void EDITOR_PANEL::fRender() {
  if (background) {
    background->fSetPos(kScreenW / 2.0f, kScreenH / 2.0f, 0.0f);
    background->fRender();
  }
  const int layer = model.Layer();
  // Drawing stops at the edited layer, so tiles above it never hide the ones being edited.
  DrawLayers(layer, layer);
  KOR::KC_SPRITE* bodies[3] = {board->spriteChip.get(), board->spriteSpecial.get(), board->spriteBonus.get()};
  int x = 0, y = 0;
  if (!picker.open && MouseCell(x, y) && bodies[0]) {
    // The preview is green where a tile would fit and red where it would not; the gold and bonus
    // tools always show green.
    const bool fits = tool != 0 || model.Fits(x, y);
    const float halfW = static_cast<float>(_layout_chip_width / 2);
    const float halfH = static_cast<float>(_layout_chip_height / 2);
    bodies[0]->fSetColor(KOR::KS_COLOR(fits ? 0x9980FF80u : 0x99FF6060u));
    // The same layer offset as in MouseCell, applied the other way, puts the preview where the
    // tile would be drawn.
    bodies[0]->fSetPos(board->origin.x + static_cast<float>(x) * halfW + static_cast<float>(layer * _chip_offset_x),
                       board->origin.y + static_cast<float>(y) * halfH - static_cast<float>(layer * _chip_offset_y),
                       0.0f);
    bodies[0]->fRender();
    bodies[0]->fSetColor(KOR::KS_COLOR(0xFFFFFFFFu));
  }

  // Two lines: the layout and its verdict, then the tasks and the
  // difficulty below the verdict.
  DrawRect(0.0f, 0.0f, kScreenW, kBarHeight + kSecondLine, 0xC0000000u);
  DrawRect(0.0f, kScreenH - 2 * kBarHeight, kScreenW, 2 * kBarHeight, 0xC0000000u);
  const std::string name = path.empty() ? "new layout" : fs::path(path).filename().string();
  // Layers are shown counted from 1, and a specsTotal of 0 reads as all gold kept.
  const std::string line = name + (model.Modified() ? "*" : "") + "   layer " + std::to_string(layer + 1) + "/" +
                           std::to_string(EDITOR_MODEL::kLayers) + "   " + model.CountText() + "   gold kept " +
                           (model.Level().specsTotal == 0 ? std::string("all") : std::to_string(model.Level().specsTotal));
  DrawText(8.0f, 8.0f, line, 0xFFFFFFFFu);
  DrawText(560.0f, 8.0f, verdict.text, verdict.dealable ? 0xFF90FF90u : 0xFFFF9090u);
  DrawText(560.0f, kBarHeight + 2.0f, difficulty->Figure().Text(), 0xFFE0E0E0u);
  if (!status.empty()) DrawText(8.0f, kScreenH - 2 * kBarHeight - 26.0f, status, 0xFFFFE066u);
  for (const BUTTON& b : buttons) {
    DrawRect(b.x, b.y, b.w, b.h, 0xFF3A5A48u);
    DrawText(b.x + 7.0f, b.y + 4.0f, b.label, 0xFFFFFFFFu);
  }
  // The task field and then Open's list are drawn last, over the bars and buttons.
  RenderTaskField();
  if (picker.open) RenderPicker();
}
