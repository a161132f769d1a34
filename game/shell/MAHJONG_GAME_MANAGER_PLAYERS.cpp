// The player list over the title: every player of the save file in a row,
// a selection bar, a delete button per row, a plus button while there is
// room, and the name entry in the player-selection box.
#include <pugixml.hpp>
#include <string>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KC_GUI_LINEBOX.h"
#include "input/KC_INPUT.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PlayerSaveFile.h"
#include "progress/PlayerSetup.h"
#include "render/KC_SPRITE.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/MenuParts.h"
#include "shell/PlayerListGeometry.h"
#include "shell/ResourceFolders.h"
#include "shell/SELECT_PLAYER_MSG_BOX.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "text/KorUtf.h"

using namespace KOR;
using KOR::TOOLS::STRINGS::fUtf16ToUtf8;
using KOR::TOOLS::STRINGS::fUtf8ToUtf16;

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kLeftButton = 1;
// Longest name in UTF-16 units (as names from the file are shown); the
// field's width limits it further.
constexpr int kNameCap = static_cast<int>(kPlayerNameCap);
// Rows the panel has room for (see PlayerListGeometry.h); more players in
// the file are not listed.
constexpr size_t kMostShownRows = 7;

KS_TEXTURE* fTake(std::vector<KS_TEXTURE*>& images, const std::string& name) {
  KS_TEXTURE* texture = fShellImage(name);
  if (texture != nullptr) images.push_back(texture);
  return texture;
}

float fFirstRowY() { return fPlayerRowY0(static_cast<float>(fShellWindowSize().y)); }

float fNextRowY(float y, float b) { return fPlayerNextRowY(y, b); }

void fMoveButtonY(KC_AUTOBUTTON5* button, float dy) {
  if (button == nullptr) return;
  const KS_VECTOR2 at = button->fGetPos();
  button->fSetPos(at.x, at.y + dy);
}

void fMoveSpriteY(KC_SPRITE* sprite, float dy) {
  if (sprite == nullptr) return;
  const KS_VECTOR2 at = sprite->fGetPos();
  sprite->fSetPos(at.x, at.y + dy, 0.0f);
}

}  // namespace

// --- helpers ---------------------------------------------------------------------------

std::string StoredPlayerName(const PLAYER_NAME& row) {
  return row.stored.empty() ? fUtf16ToUtf8(row.name) : row.stored;
}

std::u16string TrimPlayerName(const std::u16string& name) {
  const size_t first = name.find_first_not_of(u' ');
  if (first == std::u16string::npos) return std::u16string();
  const size_t last = name.find_last_not_of(u' ');
  return name.substr(first, last - first + 1);
}

bool MAHJONG_GAME_MANAGER::PlayerListHasRoom() const {
  if (players.rows.empty()) return true;
  const KC_AUTOBUTTON5* last = players.rows.back().deleteButton;
  return fPlayerListHasRoom(fFirstRowY(), last->fGetPos().y, last->fGetHeight());
}

float MAHJONG_GAME_MANAGER::NextPlayerRowY() const {
  if (players.rows.empty()) return fFirstRowY();
  const KC_AUTOBUTTON5* last = players.rows.back().deleteButton;
  return fNextRowY(last->fGetPos().y, last->fGetHeight());
}

void MAHJONG_GAME_MANAGER::AddPlayerRow(const std::u16string& name, float y) {
  PLAYER_NAME row;
  row.name = name;
  row.deleteButton = new KC_AUTOBUTTON5(fTake(players.images, std::string(res_btns_small) + "DeleteButton_smoll.png"),
                                        nullptr, UI_CIRCLE, 0.0f, 0.0f);
  row.deleteButton->fSetPos(fShellWindowSize().x / 2.0f + 210.0f, y);
  players.rows.push_back(row);
}

void MAHJONG_GAME_MANAGER::PlacePlusButton() {
  delete players.plusButton;
  players.plusButton = nullptr;
  if (!PlayerListHasRoom()) return;
  players.plusButton = new KC_AUTOBUTTON5(fTake(players.images, std::string(res_btns_small) + "PlusButton_smoll.png"),
                                          nullptr, UI_CIRCLE, 0.0f, 0.0f);
  players.plusButton->fSetPos(fShellWindowSize().x / 2.0f - 190.0f, NextPlayerRowY());
}

void MAHJONG_GAME_MANAGER::ClearPlayerRows() {
  for (PLAYER_NAME& row : players.rows) delete row.deleteButton;
  players.rows.clear();
}

void MAHJONG_GAME_MANAGER::FreePlayerList() {
  ClearPlayerRows();
  delete players.plusButton;
  delete players.okButton;
  fShellFreeImage(players.okImage);
  players.okImage = nullptr;
  delete players.panel;
  delete players.selectionBar;
  delete players.box;
  delete players.textField;
  players.plusButton = nullptr;
  players.okButton = nullptr;
  players.panel = nullptr;
  players.selectionBar = nullptr;
  players.box = nullptr;
  players.textField = nullptr;
  for (KS_TEXTURE* texture : players.images) fShellFreeImage(texture);
  players.images.clear();
}

bool MAHJONG_GAME_MANAGER::CreatePlayer(const std::u16string& name) {
  if (player == nullptr) player = new PLAYER_PROFILE();
  const bool saved = AddNewPlayer(*player, name, savePath);
  fNoteSave(saved);
  // The title tells of a failure in its own box, before the comics.
  saveNoticeDue = false;
  if (saved) {
    delete player;
    player = new PLAYER_PROFILE(savePath, u"");
  } else {
    // The profile already is the new player: keep it, and the next save of
    // the player writes it (the file may be writable again by then).
    fLog("the new player could not be saved; it is kept and saved again with the next save");
  }
  players.saveFailed = !saved;
  SetUpSettings();
  return saved;
}

// --- building -----------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::LoadSelectPlayerScreeen() {
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);
  // The OK button is made once and kept across rebuilds.
  KC_AUTOBUTTON5* keptOk = players.okButton;
  KS_TEXTURE* keptOkImage = players.okImage;
  players.okButton = nullptr;
  players.okImage = nullptr;
  FreePlayerList();
  players.okButton = keptOk;
  players.okImage = keptOkImage;

  players.panel = new KC_SPRITE(fTake(players.images, std::string(res_surfaces) + "ChangePlayerScreenTitle_back.png"));
  players.panel->fCalculateHotSpot(KETEC::HOT_CENTER);
  players.panel->fSetPos(w / 2.0f, h / 2.0f, 0.0f);
  players.selectionBar =
      new KC_SPRITE(fTake(players.images, std::string(res_surfaces) + "ChangePlayerScreenTitle_select.png"));
  players.selectionBar->fSetSize(486.0f, 50.0f);
  players.selectionBar->fCalculateHotSpot(KETEC::HOT_CENTER);
  players.selectionBar->fSetPos(w / 2.0f, fFirstRowY(), 0.0f);

  players.box = new SELECT_PLAYER_MSG_BOX(sounds);
  players.box->nameEntry = false;
  players.box->nameExists = false;
  players.textField = new KC_GUI_LINEBOX(1, fTake(players.images, std::string(res_packbtn) + "PackName_button.png"),
                                         regularFont);
  // The picture holds two name plates side by side; the field shows the
  // first over its whole width, one field as the box's art expects (the
  // width, and so the longest name, stays the picture's).
  fShowCell(players.textField->fGetBackground(), 2, 0);
  players.textField->fSetInputArea(10.0f, 0.0f, 8.0f, 10.0f);
  players.textField->fSetMaxLen(kNameCap);
  players.box->textField = players.textField;

  pugi::xml_document doc;
  const PLAYER_FILE_LOAD load = LoadPlayerDocument(savePath, doc);
  if (load.state == PLAYER_FILE_STATE::loaded) {
    const std::string last = doc.child("lastplayer").attribute("lpname").as_string();
    int unseen = 0;
    for (pugi::xml_node node : doc.children("player")) {
      // The panel shows as many rows as it has room for, no more.
      if (players.rows.size() >= kMostShownRows) {
        ++unseen;
        continue;
      }
      // Names are shown cut and with U+FFFD for bytes that are no UTF-8,
      // and the row keeps the bytes that name the player in the file.
      const std::string stored = node.attribute("name").as_string();
      const std::u16string name = ShownPlayerName(stored);
      fLog("player: " + fUtf16ToUtf8(name));
      const float y = NextPlayerRowY();
      AddPlayerRow(name, y);
      players.rows.back().stored = stored;
      if (stored == last) players.selectionBar->fSetPos(w / 2.0f, y, 0.0f);
    }
    if (unseen > 0) fLog(std::to_string(unseen) + " more players in the save file are not listed");
  }
  PlacePlusButton();
  if (players.okButton == nullptr) {
    players.okImage = fShellImage(std::string(res_msgbox) + "Ok_middle.png");
    players.okButton = new KC_AUTOBUTTON5(players.okImage, nullptr, UI_CIRCLE, 0.0f, 0.0f);
  }
  players.okButton->fSetPos(w / 2.0f, h / 2.0f + 258.0f);
}

// Players was pressed on the title: the list drops in from above.
void MAHJONG_GAME_MANAGER::OpenPlayerList() {
  const KS_POINT window = fShellWindowSize();
  const float offset = static_cast<float>(MAHJONG_CONSTS::GetInstance().panel_slide_offset);
  PlaySound("button_click.ogg");
  currentScreen = SELECT_PLAYER_SCREEN;
  if (regularFont != nullptr) regularFont->fSetHotSpot(KETEC::HOT_TOP_LEFT);
  fMoveSpriteY(players.panel, offset);
  if (players.okButton != nullptr && players.panel != nullptr) {
    players.okButton->fSetPos(window.x / 2.0f, players.panel->fGetPos().y + 270.0f);
  }
  fMoveButtonY(players.plusButton, offset);
  fMoveSpriteY(players.selectionBar, offset);
  for (PLAYER_NAME& row : players.rows) fMoveButtonY(row.deleteButton, offset);
  if (players.panel != nullptr) players.listSlide.Start(players.panel->fGetPos().y, window.y / 2.0f, fade_in_out_time);
  screenFade.Start(darkBack, fade_in_out_time, true);
}

// --- one step -------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::UpdateSelectPlayerScreen() {
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  SELECT_PLAYER_MSG_BOX* box = players.box;
  if (players.panel == nullptr || box == nullptr) return;

  if (players.listSlide.active) {
    const float before = players.listSlide.Get();
    const float dy = players.listSlide.Update(sfDt) - before;
    fMoveButtonY(players.plusButton, dy);
    for (PLAYER_NAME& row : players.rows) fMoveButtonY(row.deleteButton, dy);
    fMoveSpriteY(players.panel, dy);
    fMoveSpriteY(players.selectionBar, dy);
    fMoveButtonY(players.okButton, dy);
    return;
  }

  if (players.panel->fGetPos().y < 0.0f && !screenFade.active) {
    ClosePlayerList();
    return;
  }

  // A failed save is told here, in the list's own box, once the box is free.
  if (saveNoticeDue && !box->IsShowing()) {
    box->nameEntry = false;
    box->ShowOK(msg_save_failed, Text("savefailed"), w / 2.0f, h / 2.0f);
    saveNoticeDue = false;
    return;
  }

  if (box->IsShowing() && box->nameEntry) {
    players.reload = true;
    if (players.textField != nullptr) {
      players.textField->fSetFocus(true);
      players.textField->fSetEnabled(true);
    }
    box->fUpdate();
    const int answer = box->Update();
    const std::u16string typed = players.textField != nullptr ? TrimPlayerName(players.textField->fGetText()) : u"";
    if (answer == 1 && !typed.empty()) {
      players.chosenName = typed;
      pugi::xml_document doc;
      bool taken = false;
      if (LoadPlayerDocument(savePath, doc).state == PLAYER_FILE_STATE::loaded) {
        // A typed name may not look like one already there either.
        const std::string utf8 = fUtf16ToUtf8(typed);
        for (pugi::xml_node node : doc.children("player")) {
          const std::string stored = node.attribute("name").as_string();
          taken = taken || utf8 == stored || typed == ShownPlayerName(stored);
        }
      }
      if (taken) {
        PlaySound("error.ogg");
        box->nameExists = true;
        if (players.textField != nullptr) players.textField->fSetFocus(true);
        return;
      }
      box->nameExists = false;
      if (player == nullptr) player = new PLAYER_PROFILE();
      const bool saved = AddNewPlayer(*player, typed, savePath);
      players.saveFailed = !saved;
      if (!saved) fLog("the new player could not be saved; it is kept and saved again with the next save");
      fNoteSave(saved);
      box->Hide();
      box->nameEntry = false;
      if (players.textField != nullptr) players.textField->fClear();
      const float y = NextPlayerRowY();
      AddPlayerRow(typed, y);
      players.selectionBar->fSetPos(w / 2.0f, y, 0.0f);
      PlacePlusButton();
    } else if (answer == 1) {
      if (players.textField != nullptr) players.textField->fSetFocus(true);
    } else if (answer == -1 && !players.rows.empty()) {
      box->nameEntry = false;
      if (players.textField != nullptr) players.textField->fClear();
    }
    return;
  }

  if (box->IsShowing() && box->GetQuestion() == msg_delete_player) {
    if (box->Update() == 1) DeleteSelectedPlayer();
    return;
  }
  if (box->IsShowing()) {
    if (box->Update() == 1 && box->GetQuestion() == msg_save_failed) box->Hide();
    return;
  }

  for (PLAYER_NAME& row : players.rows) {
    const float rowY = row.deleteButton->fGetPos().y;
    if (row.deleteButton->fUpdate() == GUI_CLICKED) {
      PlaySound("button_click.ogg");
      players.selectionBar->fSetPos(w / 2.0f, rowY, 0.0f);
      box->ShowYN(msg_delete_player, nullptr, Text("deleteplayer") + u"\n" + row.name + u"?", w / 2.0f, h / 2.0f);
      box->nameExists = false;
      return;
    }
    const float b = row.deleteButton->fGetWidth();
    if (kcINPUT != nullptr && kcINPUT->fKeyUp(kLeftButton)) {
      float mx = 0.0f, my = 0.0f;
      kcINPUT->fGetMousePos(&mx, &my);
      if (mx >= w / 2.0f - 220.0f && mx < w / 2.0f - 220.0f + 504.0f && my >= rowY - b / 2.0f && my < rowY + b / 2.0f) {
        players.selectionBar->fSetPos(w / 2.0f, rowY, 0.0f);
      }
    }
  }

  const bool okClicked = players.okButton != nullptr && players.okButton->fUpdate() == GUI_CLICKED;
  const bool keys = kcINPUT != nullptr && (kcINPUT->fKeyUp(kEnter) || kcINPUT->fKeyUp(kEscape));
  if (okClicked || keys) {
    const PLAYER_NAME* chosen = SelectedPlayerRow();
    if (chosen == nullptr) {
      // An empty list has nothing to choose: nothing is written and the
      // list stays open until a player is added.
      return;
    }
    PlaySound("button_click.ogg");
    pugi::xml_document doc;
    if (LoadPlayerDocument(savePath, doc).state == PLAYER_FILE_STATE::loaded) {
      pugi::xml_node last = doc.child("lastplayer");
      if (!last) last = doc.prepend_child("lastplayer");
      pugi::xml_attribute lpname = last.attribute("lpname");
      if (!lpname) lpname = last.append_attribute("lpname");
      lpname.set_value(StoredPlayerName(*chosen).c_str());
      players.chosenName = chosen->name;
      // Two names may look alike (cut, or bytes that are no UTF-8) and
      // still be two players.
      if (player == nullptr || StoredPlayerName(*chosen) != player->StoredName()) players.reload = true;
      const bool saved = SavePlayerDocument(doc, savePath);
      if (saved) fLog("SAVE ACCESS");
      fNoteSave(saved);
    } else {
      players.chosenName = chosen->name;
    }
    players.listSlide.Start(players.panel->fGetPos().y, static_cast<float>(consts.panel_slide_offset),
                            fade_in_out_time);
    screenFade.Start(darkBack, fade_in_out_time, false);
    return;
  }

  if (players.plusButton != nullptr && players.plusButton->fUpdate() == GUI_CLICKED) {
    PlaySound("button_click.ogg");
    if (regularFont != nullptr) regularFont->fSetHotSpot(KETEC::HOT_CENTER);
    box->ShowYN(msg_new_player, nullptr, Text("typenewplname"), w / 2.0f, h / 2.0f);
    box->nameExists = false;
    box->nameEntry = true;
    if (players.textField != nullptr) {
      players.textField->fSetPos(w / 2.0f, h / 2.0f - 20.0f, 0.0f);
      players.textField->fSetFocus(true);
    }
  }
}

const PLAYER_NAME* MAHJONG_GAME_MANAGER::SelectedPlayerRow() const {
  if (players.selectionBar == nullptr) return nullptr;
  const float barY = players.selectionBar->fGetPos().y;
  for (const PLAYER_NAME& row : players.rows) {
    if (row.deleteButton->fGetPos().y == barY) return &row;
  }
  return nullptr;
}

void MAHJONG_GAME_MANAGER::DeleteSelectedPlayer() {
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);
  SELECT_PLAYER_MSG_BOX* box = players.box;
  const PLAYER_NAME* selected = SelectedPlayerRow();
  if (selected == nullptr) {
    box->Hide();
    return;
  }
  pugi::xml_document doc;
  if (LoadPlayerDocument(savePath, doc).state != PLAYER_FILE_STATE::loaded) {
    fLog("xml doc is NULL!");
    box->Hide();
    return;
  }
  const std::string stored = StoredPlayerName(*selected);
  for (pugi::xml_node node : doc.children("player")) {
    if (stored == node.attribute("name").as_string()) {
      doc.remove_child(node);
      break;
    }
  }
  // The file first: a player still in the file stays in the list (and
  // stays the current player), and the player hears why.
  const bool saved = SavePlayerDocument(doc, savePath);
  fNoteSave(saved);
  if (!saved) {
    fLog("the player could not be deleted: the save file could not be written");
    box->Hide();
    return;
  }
  if (player != nullptr) player->name.clear();
  const size_t index = static_cast<size_t>(selected - players.rows.data());
  delete players.rows[index].deleteButton;
  players.rows.erase(players.rows.begin() + static_cast<std::ptrdiff_t>(index));

  if (!players.rows.empty()) {
    float y = fFirstRowY();
    for (PLAYER_NAME& row : players.rows) {
      row.deleteButton->fSetPos(w / 2.0f + 210.0f, y);
      y = fNextRowY(y, row.deleteButton->fGetHeight());
    }
    PlacePlusButton();
    // A bar left past the last row goes to the last row.
    if (SelectedPlayerRow() == nullptr) {
      players.selectionBar->fSetPos(w / 2.0f, players.rows.back().deleteButton->fGetPos().y, 0.0f);
    }
    box->Hide();
    return;
  }
  box->Hide();
  PlacePlusButton();
  box->ShowYN(msg_new_player, nullptr, Text("typenewplname"), w / 2.0f, h / 2.0f);
  box->nameEntry = true;
  if (box->noButton != nullptr) box->noButton->fSetNotActive();
  if (players.textField != nullptr) players.textField->fSetFocus(true);
  fLog("WORK!!!!!!");
}

// The list has slid out upwards: a changed choice rebuilds the player.
void MAHJONG_GAME_MANAGER::ClosePlayerList() {
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  const std::u16string current = player != nullptr ? player->name : u"";
  if (current != players.chosenName || players.reload) {
    players.reload = false;
    if (!players.saveFailed || current != players.chosenName) {
      // Progress a failed save left in memory gets one more try before
      // this profile goes (a deleted player has no name and is not saved).
      if (progressUnsaved && player != nullptr && !player->name.empty()) SavePlayer();
      delete player;
      // By name: the file's last player is the choice only if writing the
      // choice worked.
      player = new PLAYER_PROFILE(savePath, players.chosenName);
    }
    UnloadMenus();
    LoadMenus();
    SetUpSettings();
    counting.Reset();
    fMoveTitlePanel(static_cast<float>(consts.panel_slide_offset));
    if (regularFont != nullptr) regularFont->fSetHotSpot(KETEC::HOT_CENTER);
    if (boldFont != nullptr) boldFont->fSetColor(consts.golden_color);
  }
  currentScreen = TITLE_SCREEN;
}

// --- drawing ------------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderSelectPlayerScreen() {
  if (darkBack != nullptr) darkBack->fRender();
  if (players.panel != nullptr) players.panel->fRender();
  if (players.selectionBar != nullptr) players.selectionBar->fRender();
  if (regularFont != nullptr) {
    regularFont->fSetHotSpot(KETEC::HOT_TOP_LEFT);
    regularFont->fSetColor(MAHJONG_CONSTS::GetInstance().golden_color);
  }
  const float w = static_cast<float>(fShellWindowSize().x);
  for (const PLAYER_NAME& row : players.rows) {
    // Drawn as they are: names never pass through the formatter.
    if (regularFont != nullptr) regularFont->Render(w / 2.0f - 210.0f, row.deleteButton->fGetPos().y, row.name.c_str());
    row.deleteButton->fRender();
  }
  if (players.plusButton != nullptr) players.plusButton->fRender();
  if (players.okButton != nullptr) players.okButton->fRender();
  if (boldFont != nullptr && players.panel != nullptr) {
    const KS_VECTOR2 at = players.panel->fGetPos();
    boldFont->Render(at.x, at.y - 225.0f, Text("changeplscr").c_str());
  }
  if (players.box != nullptr) players.box->Render(regularFont, Text("plexists"));
}
