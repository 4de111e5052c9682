/*
 * Turns Qt events into Windows-style messages for one procedure and shows the surface it draws on.
 * Input reaches the client area as mouse and key messages, unless the application-wide key filter
 * first turns a key into a command or a close request. Painting has two paths: a paint cycle,
 * merged from any number of requests, erases if asked, sends WM_PAINT and repaints the whole
 * client; drawing outside a cycle is repainted at once, or when the last drawing batch ends. Both
 * paths end in the overlay, which shows the surface's pixels above the child controls where
 * `over_children_` says so.
 */
#include "platform/gui/window.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/cp1252.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/menus.h"
#include "platform/gui/qt_text.h"

namespace platform {
namespace {

// Holds the last posted code after the loop has ended, until ClearPostedQuit() empties it.
std::optional<int> g_quit_code;

// Drops the other Qt modifier bits, such as the keypad's, so that callers can compare the result
// for equality (`modifiers == FALT`).
unsigned ModifiersOf(Qt::KeyboardModifiers modifiers) {
  unsigned flags = 0;
  if (modifiers & Qt::ShiftModifier) flags |= FSHIFT;
  if (modifiers & Qt::ControlModifier) flags |= FCONTROL;
  if (modifiers & Qt::AltModifier) flags |= FALT;
  return flags;
}

// The Windows-1252 character a key types, 0 for none. Letters by the key
// and Shift, whatever the keyboard layout's text says while Alt is held.
int CharacterOf(const QKeyEvent& key) {
  const int k = key.key();
  // With Alt and Shift held, K gives 'A' + 10 = 'K'; without Shift it gives 'k'.
  if (k >= Qt::Key_A && k <= Qt::Key_Z)
    return (key.modifiers() & Qt::ShiftModifier) ? 'A' + (k - Qt::Key_A) : 'a' + (k - Qt::Key_A);
  const QString text = key.text();
  // Control characters, which Ctrl combinations can produce as text, are passed over here, so that
  // a digit key can still be named by its key code below.
  if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F) {
    if (const auto byte = UnicodeToCp1252(text[0].unicode())) return *byte;
  }
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  return 0;
}

}  // namespace

int VirtualKeyFromQt(int qt_key) {
  // The virtual keys of letters and digits are their ASCII codes, and Shift plays no part: both
  // 'a' and 'A' give 'A'.
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 'A' + (qt_key - Qt::Key_A);
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return '0' + (qt_key - Qt::Key_0);
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return VK_F1 + (qt_key - Qt::Key_F1);
  switch (qt_key) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, and the keypad's Enter apart from
    // Return; each pair shares one virtual key.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

void PostQuitMessage(int exit_code) {
  // Recorded before the loop is looked at, so a code posted while no loop runs can still be read.
  g_quit_code = exit_code;
  // Without a running loop there is nothing to end; exiting anyway would
  // make the next loop that starts (a modal dialog's) return at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(exit_code);
}
std::optional<int> PostedQuitCode() { return g_quit_code; }
void ClearPostedQuit() { g_quit_code.reset(); }

// The number is assigned at run time, so it can't be a `case` label; it is compared with `if`.
const QEvent::Type kRepaintAfterModal = static_cast<QEvent::Type>(QEvent::registerEventType());

// The top-level widget: menu bar above the client area.
class Window::Frame : public QWidget {
 public:
  explicit Frame(Window* owner) : owner_(owner) {
    layout_ = new QVBoxLayout(this);
    // Without margins or spacing the client fills the frame below the menu bar, which ApplySize()
    // relies on when it adds only the bar's height.
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
  }
  QVBoxLayout* layout() const { return layout_; }

 protected:
  // The old desktop painted again what a dialog or a message box had covered
  // when it closed; this one keeps the window's pixels. RepaintAfterModal
  // gives the paint, so what was drawn for the moment (an inverted hot-spot)
  // is drawn anew, as it was there.
  bool event(QEvent* event) override {
    if (event->type() != kRepaintAfterModal) return QWidget::event(event);
    // False asks for no erasing but doesn't cancel an erase already pending.
    owner_->SchedulePaint(false);
    return true;
  }
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event keeps Qt from hiding the frame by itself; the procedure's answer to
    // WM_CLOSE decides, and Destroy() does the hiding.
    event->ignore();
    owner_->CloseRequested();
  }
  bool focusNextPrevChild(bool) override { return false; }

 private:
  Window* owner_;
  QVBoxLayout* layout_;
};

void RepaintAfterModal(QWidget* owner) {
  if (owner == nullptr) return;
  QEvent event(kRepaintAfterModal);
  // Sent, not posted: the event lives on the stack and is handled before this returns. The paint
  // itself is only scheduled. The event goes to the top-level widget, since only a Frame knows
  // this type.
  QCoreApplication::sendEvent(owner->window(), &event);
}

// Shows, over the children, what the surface drew on them.
class Window::Overlay : public QWidget {
 public:
  Overlay(Window* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    // Clicks pass through to the controls below, and with no background of its own the overlay
    // leaves visible whatever it doesn't draw.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Overlay and client share an origin and a size, so the region, in client coordinates, needs
    // no shifting.
    const QRegion region = owner_->over_children_ & event->region();
    if (region.isEmpty()) return;
    QPainter painter(this);
    painter.setClipRegion(region);
    painter.drawImage(QPoint(0, 0), owner_->dc_.Image());
  }

 private:
  Window* owner_;
};

// The widget that shows the surface and parents the controls. It is the surface's view, so each
// reported change comes back to the window through SurfaceChanged().
class Window::ClientArea : public QWidget, public SurfaceView, public SpotHost {
 public:
  ClientArea(Window* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    InstallAccessibility();
    // Qt needn't fill the background first: paintEvent() draws the surface, which is kept at the
    // client's size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    overlay_ = new Overlay(owner, this);
  }
  void SurfaceChanged(const QRect& area) override { owner_->SurfaceChanged(area); }
  QSize sizeHint() const override {
    return QSize(owner_->options_.client_width, owner_->options_.client_height);
  }
  Overlay* overlay() const { return overlay_; }
  std::vector<AccessibleSpot> Spots() const override {
    // Calling an empty std::function would throw, so a window without spots gives an empty list.
    return spots_ ? spots_() : std::vector<AccessibleSpot>();
  }
  void PressSpot(const AccessibleSpot& spot) override {
    // Taken once before the first message, so press and release hit the same point even if the
    // handler changes the spots. A spot at x = 10, 20 wide, gives x = (10 + 29) / 2 = 19.
    const QPoint centre = spot.rect.center();
    owner_->Send(Message::Mouse(WM_LBUTTONDOWN, {centre.x(), centre.y()}));
    owner_->Send(Message::Mouse(WM_LBUTTONUP, {centre.x(), centre.y()}));
  }
  std::function<std::vector<AccessibleSpot>()> spots_;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), owner_->dc_.Image());
  }
  void resizeEvent(QResizeEvent*) override {
    // The overlay is fitted first, because the WM_SIZE sent from ClientResized() may already make
    // the procedure draw.
    overlay_->setGeometry(rect());
    owner_->ClientResized(size());
  }
  void childEvent(QChildEvent* event) override {
    QWidget::childEvent(event);
    // A new child is placed on top of its siblings and would hide the overlay. While the overlay
    // itself is being added, `overlay_` is still null.
    if (event->added() && overlay_ != nullptr && event->child() != overlay_) overlay_->raise();
  }
  void mousePressEvent(QMouseEvent* event) override {
    const Point point{event->position().toPoint().x(), event->position().toPoint().y()};
    if (event->button() == Qt::LeftButton) {
      owner_->Send(Message::Mouse(WM_LBUTTONDOWN, point));
    } else if (event->button() == Qt::RightButton) {
      owner_->Send(Message::Mouse(WM_RBUTTONDOWN, point));
    }
  }
  // Without double-click messages, the second click of a double click is
  // another button-down.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const Point point{event->position().toPoint().x(), event->position().toPoint().y()};
    if (event->button() == Qt::LeftButton) {
      owner_->Send(Message::Mouse(WM_LBUTTONUP, point));
    } else if (event->button() == Qt::RightButton) {
      owner_->Send(Message::Mouse(WM_RBUTTONUP, point));
    }
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Keys a child left alone pass by here; they were not the window's.
    if (!hasFocus()) {
      // Ignoring the event lets Qt offer it to the parent widget.
      event->ignore();
      return;
    }
    // The key message comes before the character: an unshifted A key sends WM_KEYDOWN with 'A',
    // then WM_CHAR with 'a'. Keys with Ctrl or Alt held send no WM_CHAR.
    if (const int vk = VirtualKeyFromQt(event->key())) owner_->Send(Message::Key(WM_KEYDOWN, vk));
    const QString text = event->text();
    if (text.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      if (const auto byte = UnicodeToCp1252(text[0].unicode()))
        owner_->Send(Message::Key(WM_CHAR, *byte));
    }
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    if (!hasFocus()) {
      event->ignore();
      return;
    }
    if (const int vk = VirtualKeyFromQt(event->key())) owner_->Send(Message::Key(WM_KEYUP, vk));
  }
  void focusInEvent(QFocusEvent*) override { owner_->Send(Message::Plain(WM_SETFOCUS)); }
  void focusOutEvent(QFocusEvent*) override { owner_->Send(Message::Plain(WM_KILLFOCUS)); }
  // Child controls pass Qt's Tab request up to their parent, so refusing it here keeps Tab from
  // moving the focus among them as well; with the client focused, Tab arrives as VK_TAB.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  Window* owner_;
  Overlay* overlay_ = nullptr;
};

// The accelerators and the system close key, for keys typed anywhere in the
// window, before the focused control sees them.
class Window::KeyFilter : public QObject {
 public:
  // A filter on the application sees a key before the widget it is meant for, whichever control
  // has the focus.
  explicit KeyFilter(Window* owner) : owner_(owner) { qApp->installEventFilter(this); }
  std::vector<Accelerator> table;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt delivers a key first to the native window object and then to the widget; taking only
    // widgets avoids handling it twice.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Dialogs are windows of their own, so keys typed in them are left alone.
    if (widget->window() != owner_->frame_.get() || owner_->destroyed_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int vk = VirtualKeyFromQt(key->key());
    const unsigned modifiers = ModifiersOf(key->modifiers());
    // Tested before the table, so no accelerator can replace Alt+F4. The match is exact:
    // Ctrl+Alt+F4 goes on to the table.
    if (vk == VK_F4 && modifiers == FALT) {
      owner_->CloseRequested();
      return true;
    }
    if (table.empty()) return false;
    const int command = MatchAccelerator(table, vk, CharacterOf(*key), modifiers);
    // Zero means no match, so an accelerator can't carry command 0.
    if (command == 0) return false;
    MenuBar* menu = owner_->menu_.get();
    // A state of -1 means that the menu has no such item; the accelerator then works without one.
    if (menu != nullptr && menu->GetMenuState(command) != -1 && !menu->IsEnabled(command))
      return true;  // the item is grayed: the key does nothing
    owner_->Send(Message::Command(command, kFromAccelerator));
    return true;
  }

 private:
  Window* owner_;
};

Window::Window(Procedure* procedure, const WindowOptions& options)
    : procedure_(procedure),
      options_(options),
      dc_(QSize(options.client_width, options.client_height)),
      frame_(std::make_unique<Frame>(this)) {
  // Owned by the frame through Qt's parent link; `client_` is only a borrowed pointer.
  client_ = new ClientArea(this, frame_.get());
  frame_->layout()->addWidget(client_);
  // Erased before the view is attached, so this first fill isn't reported back to the window.
  dc_.Erase(options_.background);
  dc_.SetView(client_);
  key_filter_ = std::make_unique<KeyFilter>(this);
  SetTitle(options_.title);
  if (!options_.maximise_box) {
    frame_->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  }
  ApplySizing();
  // Qt holds back the resize event of a hidden widget, so WM_SIZE comes with Show(), not from
  // here.
  ApplySize(options_.client_width, options_.client_height);
  if (options_.position) frame_->move(options_.position->x, options_.position->y);
}

Window::~Window() {
  // The surface lets go of the client before the frame deletes it. The filter goes next, as it
  // reads `frame_`, and the menu before the frame it was built on. WM_DESTROY isn't sent here.
  dc_.SetView(nullptr);
  key_filter_.reset();
  menu_.reset();
  frame_.reset();
}

void Window::Create() {
  if (created_) return;
  // Set before sending, so a Create() from within the WM_CREATE handler does nothing.
  created_ = true;
  Send(Message::Plain(WM_CREATE));
}

void Window::Show() {
  if (destroyed_) return;
  frame_->show();
  client_->setFocus();
  SchedulePaint(true);
}

void Window::Destroy() {
  if (destroyed_) return;
  // Set before sending, so a handler that calls Destroy() again returns at once, and paint cycles
  // still waiting do nothing.
  destroyed_ = true;
  Send(Message::Plain(WM_DESTROY));
  frame_->hide();
}

void Window::CloseRequested() {
  if (destroyed_) return;
  // True from the procedure means it dealt with the request, and the window stays open; false,
  // also the answer without a procedure, destroys it.
  if (!Send(Message::Plain(WM_CLOSE))) Destroy();
}

QWidget* Window::Widget() { return frame_.get(); }
QWidget* Window::Client() { return client_; }

void Window::SetTitle(std::string_view title) {
  // Title() returns these original bytes; only the frame gets the converted text.
  title_ = std::string(title);
  frame_->setWindowTitle(ToQString(title));
}

std::string Window::Title() const { return title_; }

bool Window::SetIcon(std::string_view name) {
  // Drawn at twice its size, so the desktop's larger icons stay sharp.
  const QImage picture = LoadBitmap(name, 2.0);
  if (picture.isNull()) return false;
  frame_->setWindowIcon(QIcon(QPixmap::fromImage(picture)));
  return true;
}

Rect Window::GetClientRect() const { return {0, 0, client_->width(), client_->height()}; }

void Window::ApplySizing() {
  switch (options_.sizing) {
    case Sizing::kFixed:
      client_->setFixedSize(options_.client_width, options_.client_height);
      // The layout holds the frame at its size hint, menu bar included, so the frame can't be
      // dragged to another size.
      frame_->layout()->setSizeConstraint(QLayout::SetFixedSize);
      break;
    case Sizing::kHeightOnly:
      client_->setMinimumHeight(options_.min_client_height);
      frame_->setFixedWidth(options_.client_width);
      break;
    case Sizing::kFree:
      client_->setMinimumHeight(options_.min_client_height);
      client_->setMinimumWidth(options_.min_client_width);
      break;
  }
}

void Window::ApplySize(int width, int height) {
  int bar = 0;
  if (menu_ != nullptr && menu_->Widget() != nullptr) {
    QMenuBar* menu_bar = menu_->Widget();
    // A menu bar may wrap into several rows at a narrow width, so its height is asked for this
    // width. For a client of 425 x 288 and a bar of 22, the frame becomes 425 x 310.
    bar = menu_bar->heightForWidth(width);
    if (bar <= 0) bar = menu_bar->sizeHint().height();
  }
  client_->resize(width, height);
  frame_->resize(width, height + bar);
}

void Window::SetClientSize(int width, int height) {
  // Stored first, since sizeHint() and ApplySizing() read the size from the options.
  options_.client_width = width;
  options_.client_height = height;
  ApplySizing();
  ApplySize(width, height);
}

void Window::Maximise() { frame_->showMaximized(); }
bool Window::IsMaximised() const { return frame_->isMaximized(); }
bool Window::IsMinimised() const { return frame_->isMinimized(); }

void Window::Invalidate(bool erase) { SchedulePaint(erase); }

void Window::UpdateWindow() {
  // The timer already set isn't cancelled; it later finds nothing pending and returns.
  if (paint_pending_) RunPaintCycle();
}

void Window::SchedulePaint(bool erase) {
  // Merged before the early return, so Invalidate(false) followed by Invalidate(true) gives one
  // cycle that erases.
  paint_erase_ = paint_erase_ || erase;
  if (paint_pending_) return;
  paint_pending_ = true;
  // With the frame as context, Qt drops the call when the frame is deleted, so `this` isn't used
  // after the window is gone.
  QTimer::singleShot(0, frame_.get(), [this] { RunPaintCycle(); });
}

void Window::RunPaintCycle() {
  if (!paint_pending_ || destroyed_) return;
  // Cleared before WM_PAINT, so an Invalidate() from the handler schedules another cycle instead
  // of being lost.
  paint_pending_ = false;
  const bool erase = std::exchange(paint_erase_, false);
  over_children_ = QRegion();
  // Makes SurfaceChanged() return at once: drawing in this cycle neither repaints piece by piece
  // nor counts as drawn over the children.
  batching_ = true;
  if (erase) dc_.Erase(options_.background);
  Send(Message::Plain(WM_PAINT));
  batching_ = false;
  Refresh(client_->rect());
}

void Window::SurfaceChanged(const QRect& area) {
  // Children paint after their parent's paint cycle, over what it drew.
  if (batching_) return;
  QRegion over;
  for (QObject* child : client_->children()) {
    // The overlay covers the whole client and would make every drawing count as over a child.
    if (!child->isWidgetType() || child == client_->overlay()) continue;
    auto* widget = static_cast<QWidget*>(child);
    if (widget->isHidden() || widget->isWindow()) continue;
    // For a child at (10, 10) of 100 x 20 and a drawn area of 50 x 50 at the origin, this adds 40
    // x 20 at (10, 10).
    over |= QRegion(widget->geometry()) & area;
  }
  over_children_ |= over;
  // Only the repaint waits for the batch; the part over children is already recorded above.
  if (drawing_batches_ > 0) {
    batched_ |= area;
    return;
  }
  Refresh(area);
}

// Batches may nest, as they are counted; the window must outlive each of them.
Window::DrawingBatch::DrawingBatch(Window& window) : window_(window) { ++window_.drawing_batches_; }

Window::DrawingBatch::~DrawingBatch() {
  if (--window_.drawing_batches_ > 0 || window_.batched_.isEmpty()) return;
  // One rectangle around everything drawn: pictures of 16 x 16 at x = 0 and x = 100 give a single
  // repaint of 116 x 16.
  const QRect area = window_.batched_.boundingRect();
  window_.batched_ = QRegion();
  window_.Refresh(area);
}

void Window::Refresh(const QRect& area) {
  // At once, so that what is drawn before a long piece of work is seen
  // during it. Through the overlay, which lies over everything: a repaint
  // of the client alone stops at its opaque children.
  QWidget* top = client_->overlay();
  if (top->isVisible()) {
    top->repaint(area);
  } else {
    top->update(area);
  }
}

void Window::ClientResized(QSize size) {
  // The surface takes the new size before WM_SIZE, so the handler can already draw on all of it.
  dc_.Resize(size, client_->devicePixelRatioF(), options_.background);
  Send(Message{WM_SIZE, 0, 0, 0, {size.width(), size.height()}});
  SchedulePaint(true);
}

void Window::SetMenu(const std::vector<MenuItem>& bar) {
  // Dropped first, because the assignment below would build the new bar while the old one still
  // existed.
  menu_.reset();
  menu_ = std::make_unique<MenuBar>(Widget(), bar, [this](const Message& m) { Send(m); });
  frame_->layout()->setMenuBar(menu_->Widget());
  // The client keeps its size; the frame grows or shrinks by the difference in the bar's height.
  ApplySize(client_->width(), client_->height());
}

void Window::SetAccelerators(const std::vector<Accelerator>& table) { key_filter_->table = table; }

void Window::SetAccessibleSpots(std::function<std::vector<AccessibleSpot>()> spots) {
  client_->spots_ = std::move(spots);
}

bool Window::Send(const Message& message) {
  // The procedure runs before this returns. Without one, the answer is false, as for an unhandled
  // message.
  return procedure_ != nullptr && procedure_->OnMessage(message);
}

QImage Window::Grab() { return client_->grab().toImage(); }

}  // namespace platform
