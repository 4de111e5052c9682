#pragma once
// A program's top-level window: a frame with an optional menu bar, a client
// area of a given size that shows the window's surface (its DC) and holds the
// child controls, and one `Procedure` that gets every event as a `Message`.
//
//   Window w(&procedure, {.title = "KALIMORA versi 1.0", .client_width = 425,
//                         .client_height = 288, .sizing = Sizing::kHeightOnly,
//                         .background = SystemColour(COLOR_ACTIVECAPTION)});
//   new QComboBox(w.Client());        // a child at client coordinates
//   w.Show();                         // ⇒ WM_SIZE, then WM_PAINT
//   w.Dc().BlitBitmap(0, 0, "BMP_BUT");
//
// Messages the procedure gets:
//   WM_CREATE      from Create(), once, before the window is shown
//   WM_SIZE        when the client size changes (point = new width, height)
//   WM_PAINT       at the first showing, after a size change and after
//                  Invalidate(); the surface is erased to the background first
//                  (unless Invalidate(false)) and anything drawn over children
//                  is gone. Also, without erasing, when a modal dialog or
//                  message box it owns closes. The procedure draws through
//                  Dc() as at any time; children show over what it draws.
//   WM_LBUTTONDOWN a left click in the client area, not on a child (a double
//                  click comes as a second WM_LBUTTONDOWN)
//   WM_KEYDOWN     a key while the client area itself has the focus
//   WM_COMMAND     menu items, accelerators, and control notifications
//   WM_HSCROLL, WM_VSCROLL from scroll bar controls
//   WM_CLOSE       the frame's close button or Alt+F4; unhandled, it destroys
//   WM_DESTROY     from Destroy()
//
// Paint cycles run from the event loop; UpdateWindow() runs a pending one at
// once, as a program does before drawing a picture over a long piece of work.
//
// Controls of controls.h report to the window through their sink:
//   env.sink = [&w](const Message& m) { w.Send(m); };

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/gui/accessibility.h"
#include "platform/gui/gdi.h"
#include "platform/gui/surface.h"
#include "platform/messages.h"

namespace platform {

class MenuBar;
struct MenuItem;
struct Accelerator;

enum class Sizing {
  kFixed,       // neither width nor height can be changed by the user
  kHeightOnly,  // the width stays; the user can change the height
  kFree,
};

struct WindowOptions {
  std::string title;  // Windows-1252
  int client_width = 300;
  int client_height = 200;
  Sizing sizing = Sizing::kFree;
  int min_client_height = 0;  // with kHeightOnly or kFree
  int min_client_width = 0;   // with kFree
  std::optional<Point> position =
      std::nullopt;  // of the frame on the screen; none: the desktop's choice
  bool maximise_box = true;
  COLORREF background = RGB(255, 255, 255);  // the class background brush
};

class Window {
 public:
  Window(Procedure* procedure, const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Sends WM_CREATE. Separate from the constructor so that the procedure can
  // keep a reference to the window before its first message.
  void Create();
  void Show();
  // Sends WM_DESTROY once and hides the window; later calls do nothing.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  QWidget* Widget();  // the top-level frame (owner of message boxes, dialogs)
  QWidget* Client();  // parent of child controls; its coordinates are client coordinates
  Surface& Dc() { return dc_; }

  void SetTitle(std::string_view title);  // Windows-1252
  // The frame's icon from an icon resource ("ICON_0"); false when there is
  // no such picture.
  bool SetIcon(std::string_view name);
  std::string Title() const;
  Rect GetClientRect() const;  // (0, 0, width, height)
  void SetClientSize(int width, int height);
  void Maximise();
  bool IsMaximised() const;
  bool IsMinimised() const;

  // The whole client area is repainted by the next paint cycle.
  void Invalidate(bool erase = true);
  // Runs a pending paint cycle now.
  void UpdateWindow();

  // Installs the menu bar built from `bar` (platform/gui/menus.h).
  void SetMenu(const std::vector<MenuItem>& bar);
  MenuBar* Menu() { return menu_.get(); }
  // The hot-spots of the client area as a screen reader offers them, asked
  // for whenever it looks; pressing one sends the procedure a click at its
  // centre (WM_LBUTTONDOWN, WM_LBUTTONUP).
  void SetAccessibleSpots(std::function<std::vector<AccessibleSpot>()> spots);

  // Keys translated into WM_COMMAND before they reach the focused control.
  void SetAccelerators(const std::vector<Accelerator>& table);

  // Hands a message to the procedure at once; its answer.
  bool Send(const Message& message);

  // While a batch lives, what is drawn through Dc() reaches the screen once,
  // when the last batch ends, instead of after each call: for a routine that
  // draws a row of pictures and texts (the status bar) and should cost one
  // update of the screen, not one for each.
  class DrawingBatch {
   public:
    explicit DrawingBatch(Window& window);
    ~DrawingBatch();
    DrawingBatch(const DrawingBatch&) = delete;
    DrawingBatch& operator=(const DrawingBatch&) = delete;

   private:
    Window& window_;
  };

  // The client area as the user sees it: surface, children and what was
  // drawn over them.
  QImage Grab();

 private:
  class Frame;
  class ClientArea;
  class Overlay;
  class KeyFilter;

  void RunPaintCycle();
  void SchedulePaint(bool erase);
  void ClientResized(QSize size);
  void CloseRequested();
  void ApplySizing();
  void ApplySize(int width, int height);
  void SurfaceChanged(const QRect& area);
  void Refresh(const QRect& area);

  Procedure* procedure_;
  WindowOptions options_;
  std::string title_;
  Surface dc_;
  std::unique_ptr<Frame> frame_;
  ClientArea* client_ = nullptr;
  std::unique_ptr<MenuBar> menu_;
  std::unique_ptr<KeyFilter> key_filter_;
  QRegion over_children_;  // what the surface drew over children since the last paint cycle
  bool paint_pending_ = false;
  bool paint_erase_ = false;
  bool batching_ = false;
  int drawing_batches_ = 0;
  QRegion batched_;  // what the open drawing batches drew
  bool destroyed_ = false;
  bool created_ = false;
};

// Ends the program's event loop with this exit code once control returns to
// it (WM_DESTROY of the main window calls it). Also recorded, for tests and
// for a loop of the program's own: PostedQuitCode() gives the code, or
// nothing while none was posted; ClearPostedQuit() forgets it.
void PostQuitMessage(int exit_code);

// A modal dialog or message box owned by `owner` (a widget of a Window) has
// closed: the window gets a paint cycle without erasing, as the old desktop
// painted what the box had covered. Nothing for other widgets or null.
void RepaintAfterModal(QWidget* owner);
std::optional<int> PostedQuitCode();
void ClearPostedQuit();

// The virtual key of a Qt key (Qt::Key_F1 ⇒ VK_F1, Qt::Key_A ⇒ 'A'); 0 for
// keys without one.
int VirtualKeyFromQt(int qt_key);

}  // namespace platform
