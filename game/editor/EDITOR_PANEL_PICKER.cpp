// Open's file list: the levels folder's files as rows (thumbnail, name,
// tile count) in a box over the board. A click on a row or Enter opens the
// file; arrows, PgUp/PgDn, Home and End move the selection; Escape or a
// click beside the box closes it.
#include <algorithm>
#include <memory>

#include "board/BoardGlobals.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "editor/EDITOR_PANEL.h"
#include "input/KC_INPUT.h"
#include "render/KC_RENDER.h"
#include "render/KC_SPRITE.h"
#include "render/KorImage.h"

namespace {

// The box geometry, in the mouse's coordinates. The box is kTitleH + kRows * kRowH + kFooterH = 40
// + 504 + 36 = 580 high from kBoxY. UpdatePicker's hit test and RenderPicker's drawing both derive
// from these values, so they must change together.
constexpr float kBoxX = 192.0f;
constexpr float kBoxY = 96.0f;
constexpr float kBoxW = 640.0f;
constexpr float kTitleH = 40.0f;
constexpr float kRowH = 56.0f;
constexpr int kRows = 9;
constexpr float kFooterH = 36.0f;
constexpr float kThumbW = 64.0f;
constexpr float kThumbH = 48.0f;

}  // namespace

// Lists the folder's files for the model's grid size. An empty list only sets status and leaves
// the picker closed, so no textures are made.
void EDITOR_PANEL::OpenPicker() {
  picker.files = fListEditorFiles(folder, model.Columns(), model.Rows());
  if (picker.files.empty()) {
    status = "no levels in " + folder;
    return;
  }
  picker.open = true;
  // The selection starts on the file being edited when it is listed, else on the first row.
  picker.selected = 0;
  for (size_t i = 0; i < picker.files.size(); ++i) {
    if (picker.files[i].path == path) picker.selected = static_cast<int>(i);
  }
  // Scrolls so the selection becomes the last visible row when it lies below the first page:
  // selected 12 gives top 12 - 9 + 1 = 4, showing rows 4 to 12.
  picker.top = std::max(0, picker.selected - kRows + 1);
  // One slot per file, left null when there is no thumbnail, it cannot be decoded, no texture is
  // made or there is no renderer. This keeps thumbs aligned by index with files.
  picker.thumbs.assign(picker.files.size(), nullptr);
  KOR::KC_RENDER* const render = KOR::kcRENDER;
  for (size_t i = 0; i < picker.files.size() && render != nullptr; ++i) {
    KOR::IMAGE::KS_IMAGE image;
    if (picker.files[i].thumbnail.empty() || !KOR::IMAGE::fDecodeFile(picker.files[i].thumbnail, image)) continue;
    picker.thumbs[i] = render->fTextureCreate(image.width, image.height);
    if (picker.thumbs[i] != nullptr) render->fTextureWriteData(picker.thumbs[i], image.pixels.data());
  }
  // Adds one sprite per thumbs slot, null where the texture is null, so RenderPicker can look up
  // row i in every vector.
  for (KOR::KS_TEXTURE* texture : picker.thumbs) {
    picker.sprites.push_back(texture != nullptr ? std::make_unique<KOR::KC_SPRITE>(texture) : nullptr);
    if (!picker.sprites.back()) continue;
    picker.sprites.back()->fSetSize(kThumbW, kThumbH);
    picker.sprites.back()->fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
  }
  KOR::fLog("editor: open lists " + std::to_string(picker.files.size()) + " files");
}

// The sprites are dropped before the textures they draw are released. The whole PICKER is then
// reset to its defaults: closed, empty, nothing selected.
void EDITOR_PANEL::ClosePicker() {
  picker.sprites.clear();
  for (KOR::KS_TEXTURE* texture : picker.thumbs) {
    if (texture != nullptr && KOR::kcRENDER != nullptr) KOR::kcRENDER->fTextureRelease(texture);
  }
  picker = PICKER{};
}

void EDITOR_PANEL::UpdatePicker(KOR::KC_INPUT* in) {
  if (in == nullptr) return;
  const int count = static_cast<int>(picker.files.size());
  // Each of these keys that fKeyDown reports moves the selection through fMoveSelection, with a
  // page of kRows.
  for (int key : {33, 34, 35, 36, 38, 40}) {
    if (in->fKeyDown(key)) picker.selected = fMoveSelection(picker.selected, count, key, kRows);
  }
  // Scrolls top just far enough to keep the selection inside the kRows visible rows.
  if (picker.selected < picker.top) picker.top = picker.selected;
  if (picker.selected >= picker.top + kRows) picker.top = picker.selected - kRows + 1;
  int chosen = -1;
  if (in->fKeyDown(13)) chosen = picker.selected;
  if (in->fKeyDown(1)) {
    float mx = 0.0f, my = 0.0f;
    in->fGetMousePos(&mx, &my);
    const float rowsY = kBoxY + kTitleH;
    // Example: my = 96 + 40 + 130 gives 130 / 56, so row 2. Truncation also gives row 0 just above
    // rowsY, which is why the row is checked against rowsY below.
    const int row = static_cast<int>((my - rowsY) / kRowH);
    // A click outside the whole box, title and footer included, closes it without opening
    // anything.
    if (mx < kBoxX || mx >= kBoxX + kBoxW || my < kBoxY || my >= rowsY + kRows * kRowH + kFooterH) {
      ClosePicker();
      return;
    }
    // Clicks on the title, the footer or the empty rows past the last file choose nothing.
    if (my >= rowsY && row < kRows && picker.top + row < count) chosen = picker.top + row;
  }
  // This key closes the box even when a row was chosen in the same frame.
  if (in->fKeyDown(27)) {
    ClosePicker();
    return;
  }
  if (chosen < 0) return;
  // The path is copied before ClosePicker resets files, and Open then uses that copy.
  const std::string file = picker.files[static_cast<size_t>(chosen)].path;
  ClosePicker();
  Open(file);
}

// Draws the rows from top that exist, at most kRows. The selected row gets a highlight behind it,
// and a file without a sprite gets a plain rectangle of thumbnail size.
void EDITOR_PANEL::RenderPicker() {
  const float rowsY = kBoxY + kTitleH;
  DrawRect(kBoxX, kBoxY, kBoxW, kTitleH + kRows * kRowH + kFooterH, 0xF0101C16u);
  DrawText(kBoxX + 12.0f, kBoxY + 10.0f, "Open a layout", 0xFFFFE066u);
  for (int r = 0; r < kRows && picker.top + r < static_cast<int>(picker.files.size()); ++r) {
    const size_t i = static_cast<size_t>(picker.top + r);
    const float y = rowsY + static_cast<float>(r) * kRowH;
    if (static_cast<int>(i) == picker.selected) DrawRect(kBoxX + 4.0f, y + 2.0f, kBoxW - 8.0f, kRowH - 4.0f, 0xFF3A5A48u);
    if (picker.sprites[i]) {
      picker.sprites[i]->fSetPos(kBoxX + 10.0f, y + 4.0f, 0.0f);
      picker.sprites[i]->fRender();
    } else {
      DrawRect(kBoxX + 10.0f, y + 4.0f, kThumbW, kThumbH, 0xFF1B4A3Au);
    }
    const EDITOR_FILE_ENTRY& entry = picker.files[i];
    // A negative tile count draws the label in a different colour.
    DrawText(kBoxX + 20.0f + kThumbW, y + 16.0f, entry.Label(), entry.tiles < 0 ? 0xFFFF9090u : 0xFFFFFFFFu);
  }
  DrawText(kBoxX + 12.0f, rowsY + kRows * kRowH + 8.0f,
           std::to_string(picker.files.size()) + " files   Enter opens, Esc closes", 0xFFB0B0B0u);
}
