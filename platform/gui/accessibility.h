#pragma once
// What a screen reader sees of the controls: each control of a template with
// the role of what it is (a picture button is a button named by the word on
// its picture, a BorCheck a check box with its state, a static a text) and
// its label without the mnemonic mark as its name; a control without a label
// of its own (an edit, a combo box) is named by the label before it in the
// template, else by its dialog's caption. Hot-spots of a window's client area
// (Window::SetAccessibleSpots) are buttons inside it whose press clicks them.
//
//   AccessibleLabel("hanya &kata")      ⇒ "hanya kata"
//   AccessibleLabel("Tom && Jerry")     ⇒ "Tom & Jerry"
//
// The interfaces are made through one factory that the controls, the menus
// and the windows install when the first of them is made.

#include <QRect>
#include <QString>
#include <string_view>
#include <vector>

namespace platform {

class Control;

// The text as it reads without its mnemonic mark.
QString AccessibleLabel(std::string_view cp1252);

// Installs the factory of the platform's accessible interfaces (once).
void InstallAccessibility();

// Names the controls of one dialog that have no label of their own.
void NameUnlabelledControls(const std::vector<Control*>& order, std::string_view caption);

// A hot-spot as a screen reader offers it: where it is in client
// coordinates, what it is called and, as its description, the menu command
// that does the same.
struct AccessibleSpot {
  QRect rect;
  QString name;
  QString description;
};

// A widget that is a menu item of its own (a cell of a menu with columns).
class AccessibleMenuItem {
 public:
  virtual void Choose() = 0;

 protected:
  ~AccessibleMenuItem() = default;
};

// A widget whose area holds hot-spots (a window's client area).
class SpotHost {
 public:
  virtual std::vector<AccessibleSpot> Spots() const = 0;
  // Clicks the spot as the mouse does.
  virtual void PressSpot(const AccessibleSpot& spot) = 0;

 protected:
  ~SpotHost() = default;
};

}  // namespace platform
