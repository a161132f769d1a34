#pragma once
// Widget trees described in XML. A screen file holds screens (elements with
// a NAME) whose child elements are widgets; each widget element names its
// class (LABEL, BUTTON5, LINEBOX ...), its resources, and may carry the
// common settings (ENABLE, VISIBLE, TRANSFORM, SIZE, POSITION), nested
// widgets under CONTEXT and script slots under SCRIPTS.
//
// Everything the loader makes for a widget besides the widget (fonts,
// script events, texture and document subscriptions) is given back when the
// widget is destroyed, so reloading a screen leaves nothing behind.
#include <cstdint>
#include <string>

namespace pugi {
class xml_node;
}

namespace KOR {

class KC_GUI;
class KC_GUI_OBJECT;

class KC_GUI_XML_LOADER {
 public:
  // The screen: with a name, node's first child with that NAME (any case),
  // else node's first child; without a name, node itself. The GUI's
  // controls are all removed first. False when there is no screen.
  static bool fInitGUI(KC_GUI* gui, const pugi::xml_node& node, const char* screenName);
  // One widget from one element; null for an unknown element or one that
  // lacks its ID or a required TEXTURE or FONT.
  static KC_GUI_OBJECT* fCreate(const pugi::xml_node& node);
  // The settings every widget shares, then its nested widgets.
  static void fInitObject(KC_GUI_OBJECT* object, const pugi::xml_node& node);
};

}  // namespace KOR
