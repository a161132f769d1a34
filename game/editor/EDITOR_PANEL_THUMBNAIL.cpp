// The layout's thumbnail: every layer drawn in full by the board's tiles
// into a picture of the screen's size off screen, over a plain felt, then
// cropped and made small as the level tool makes the levels' thumbnails.
#include <filesystem>

#include "board/BoardThumbnail.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "editor/EDITOR_PANEL.h"
#include "render/KC_RENDER.h"
#include "render/KC_SPRITE.h"
#include "render/KorImage.h"

namespace {

constexpr int kPictureWidth = 1024;
constexpr int kPictureHeight = 768;
constexpr uint32_t kFelt = 0xFF1B4A3Au;  // the screens' lacquer green, as the levels' thumbnails

}  // namespace

bool EDITOR_PANEL::WriteThumbnail(const std::string& file, std::string& why) {
  KOR::KC_RENDER* const render = KOR::kcRENDER;
  if (render == nullptr) {
    why = "nothing to draw with";
    return false;
  }
  // A change and the save in one step: the board has not seen the change yet.
  if (syncedRevision != model.Revision()) Sync();
  if (thumbTarget == nullptr) thumbTarget = render->fTargetCreate(kPictureWidth, kPictureHeight);
  if (thumbFelt == nullptr) {
    thumbFelt = render->fTextureCreate(1, 1);
    if (thumbFelt != nullptr) render->fTextureWriteData(thumbFelt, &kFelt);
  }
  if (thumbTarget == nullptr || thumbFelt == nullptr) {
    why = "no picture to draw into";
    return false;
  }
  if (render->fBeginTarget(thumbTarget) != 1) {
    why = "cannot draw off screen";
    return false;
  }
  KOR::KC_SPRITE ground(thumbFelt);
  ground.fSetSize(static_cast<float>(kPictureWidth), static_cast<float>(kPictureHeight));
  ground.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
  ground.fSetPos(0.0f, 0.0f, 0.0f);
  ground.fRender();
  DrawLayers(board->topLevel, -1);
  render->fEndTarget();

  KOR::IMAGE::KS_IMAGE picture;
  picture.width = kPictureWidth;
  picture.height = kPictureHeight;
  KOR::IMAGE::KS_IMAGE thumb;
  if (!render->fReadTarget(thumbTarget, picture.pixels)) {
    why = "cannot read the picture back";
    return false;
  }
  if (!fBoardThumbnail(picture, kFelt, kThumbWidth, kThumbHeight, thumb)) {
    why = "cannot make the picture small";
    return false;
  }
  if (!KOR::IMAGE::fSavePng(thumb, file)) {
    why = "cannot write " + std::filesystem::path(file).filename().string();
    return false;
  }
  return true;
}

void EDITOR_PANEL::ReleaseThumbnailTarget() {
  if (KOR::kcRENDER == nullptr) return;
  if (thumbTarget != nullptr) KOR::kcRENDER->fTargetRelease(thumbTarget);
  if (thumbFelt != nullptr) KOR::kcRENDER->fTextureRelease(thumbFelt);
  thumbTarget = nullptr;
  thumbFelt = nullptr;
}
