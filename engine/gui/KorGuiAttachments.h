#pragma once
// Things made for a widget by someone else (the XML loader's fonts, script
// events and subscriptions) that must go when the widget goes. The widget
// base runs them from its destructor, after the widget's subtree.
#include <functional>

namespace KOR {

class KC_GUI_OBJECT;

namespace GUI {

void fAttach(const KC_GUI_OBJECT* owner, std::function<void()> release);
// Runs and forgets everything attached to the owner.
void fReleaseAttachments(const KC_GUI_OBJECT* owner);

}  // namespace GUI
}  // namespace KOR
