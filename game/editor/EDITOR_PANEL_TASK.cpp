// Typing a task's value: a click on the value beside a task's button opens
// the engine's line box over the bars with the value in it; Return keeps
// what was typed when the task can take it (EDITOR_TASK_VALUE.h), Escape or
// a click elsewhere leaves the value as it was.
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "editor/EDITOR_PANEL.h"
#include "editor/EDITOR_TASK_VALUE.h"
#include "font/KC_FONT.h"
#include "gui/KC_GUI_LINEBOX.h"
#include "input/KC_INPUT.h"
#include "render/KC_RENDER.h"
#include "text/KorUtf.h"

namespace {

// The size of the line box's background. OpenTaskField sets its hot spot to the centre, so the box
// is centred on the point it is given.
constexpr float kFieldW = 140.0f;
constexpr float kFieldH = 30.0f;
constexpr uint32_t kFieldColour = 0xFF24382Eu;

}  // namespace

// Any open field is closed first, so only one task is typed at a time. A task without a type, or a
// panel without a font, opens nothing and leaves taskEditing at 0.
void EDITOR_PANEL::OpenTaskField(int which, float x, float y) {
  CloseTaskField();
  const EDITOR_TASK& task = which == 1 ? model.Level().task1 : model.Level().task2;
  if (task.type.empty() || font == nullptr) return;
  // The 1x1 background texture is made once and kept across fields. ReleaseTaskField frees it.
  if (taskFieldBack == nullptr && KOR::kcRENDER != nullptr) {
    taskFieldBack = KOR::kcRENDER->fTextureCreate(1, 1);
    if (taskFieldBack != nullptr) KOR::kcRENDER->fTextureWriteData(taskFieldBack, &kFieldColour);
  }
  taskField = std::make_unique<KOR::KC_GUI_LINEBOX>(1, taskFieldBack, font);
  KOR::KC_SPRITE* back = taskField->fGetBackground();
  back->fSetSize(kFieldW, kFieldH);
  back->fCalculateHotSpot(KETEC::HOT_CENTER);
  taskField->fSetInputArea(8.0f, 2.0f, 8.0f, 2.0f);
  taskField->fSetMaxLen(8);
  taskField->fSetPos(x, y, 0.0f);
  const std::u16string text = KOR::TOOLS::STRINGS::fUtf8ToUtf16(task.value);
  taskField->fSetText(text);
  // The caret starts after the present value, so typing appends to it.
  taskField->fSetCarryPosition(static_cast<int>(text.size()));
  taskField->fSetPermanentFocus(true);
  taskField->fSetEnabled(true);
  taskField->fSetFocus(true);
  taskEditing = which;
  status = "T" + std::to_string(which) + " " + task.type + ": type the value, Return keeps it, Escape cancels";
}

void EDITOR_PANEL::CloseTaskField() {
  taskField.reset();
  taskEditing = 0;
}

void EDITOR_PANEL::UpdateTaskField(KOR::KC_INPUT* in) {
  if (in == nullptr || !taskField) return;
  float mx = 0.0f, my = 0.0f;
  in->fGetMousePos(&mx, &my);
  // The key or a click outside the input area cancels, leaving the task untouched.
  if (in->fKeyDown(27) || (in->fKeyDown(1) && !taskField->fGetInputArea().fTestPoint(mx, my))) {
    CloseTaskField();
    status = "the task's value is as it was";
    return;
  }
  // Until the confirming key, each frame's events are passed to the line box so it can edit its
  // text.
  if (!in->fKeyDown(13)) {
    taskField->OnUpdate();
    taskField->OnKeyDown();
    taskField->OnKeyUp();
    taskField->OnMouseMove();
    return;
  }
  const int which = taskEditing;
  // Works on a copy of the task, so a refused value leaves the model unchanged. The text is read
  // before CloseTaskField destroys the box.
  EDITOR_TASK task = which == 1 ? model.Level().task1 : model.Level().task2;
  const std::string typed = KOR::TOOLS::STRINGS::fUtf16ToUtf8(taskField->fGetText());
  CloseTaskField();
  std::string value, why;
  if (!fParseTaskValue(task.type, typed, value, why)) {
    status = "'" + typed + "' not taken: " + why;
    return;
  }
  task.value = value;
  // Only a parsed value reaches the model. The buttons are laid out again because they show the
  // value.
  model.SetTask(which, task);
  status = "T" + std::to_string(which) + " " + task.type + " " + value;
  KOR::fLog("editor: " + status);
  LayoutButtons();
}

void EDITOR_PANEL::RenderTaskField() {
  if (!taskField) return;
  font->fSetColor(0xFFFFFFFFu);
  taskField->fRender();
}

void EDITOR_PANEL::ReleaseTaskField() {
  CloseTaskField();
  if (taskFieldBack != nullptr && KOR::kcRENDER != nullptr) KOR::kcRENDER->fTextureRelease(taskFieldBack);
  taskFieldBack = nullptr;
}
