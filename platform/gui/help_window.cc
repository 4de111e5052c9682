#include "platform/gui/help_window.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "platform/file_names.h"
#include "platform/gui/message_box.h"
#include "platform/gui/qt_text.h"
#include "platform/help_file.h"

namespace platform {
namespace {

// The largest picture a topic may show, and the largest help file: ours is
// a few kilobytes.
constexpr qint64 kMaxPictureBytes = 8 << 20;
constexpr qint64 kMaxHelpBytes = 4 << 20;

// A browser that reads nothing but pictures that stand beside the help
// file, named by their plain file names: an absolute path, a "file:" or any
// other address, a name with a folder in it, and style sheets are not read.
// A refused picture is an empty one, and a refused text an empty text, not
// none: for none, or for a picture that cannot be drawn, the document would
// read the named file itself.
class TopicBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  void set_folder(QString folder) { folder_ = std::move(folder); }

  QVariant loadResource(int type, const QUrl& name) override {
    if (type != QTextDocument::ImageResource) return QByteArray();
    QImage picture;
    const QString leaf = name.path();
    if (name.scheme().isEmpty() && name.host().isEmpty() && !folder_.isEmpty() && !leaf.isEmpty() &&
        !leaf.contains(u'/') && !leaf.contains(u'\\') && !leaf.startsWith(u'.')) {
      QFile file(folder_ + u'/' + leaf);
      if (file.size() <= kMaxPictureBytes && file.open(QIODevice::ReadOnly))
        picture.loadFromData(file.read(kMaxPictureBytes));
    }
    if (picture.isNull()) {
      picture = QImage(1, 1, QImage::Format_ARGB32);
      picture.fill(Qt::transparent);
    }
    return picture;
  }

 private:
  QString folder_;
};

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(const HelpWindowOptions& options) : options_(options) {
    setWindowTitle(ToQString(options.title));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new TopicBrowser(this);
    browser_->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(460, 420);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
      const std::optional<int> topic = HelpLinkTopic(url.toString().toStdString());
      if (topic) Show(*topic);
    });
  }

  // Shows `topic` of the file read into `topics_`; false when it has none.
  bool Show(int topic) {
    const auto found = topics_.find(topic);
    if (found == topics_.end()) return false;
    topic_ = topic;
    browser_->setHtml(ToQString(found->second).remove(u'\r'));
    return true;
  }
  void set_topics(std::map<int, std::string> topics) { topics_ = std::move(topics); }
  // The folder of the help file, where its pictures stand.
  void set_folder(const QString& folder) { browser_->set_folder(folder); }
  QTextBrowser* browser() { return browser_; }
  int topic() const { return topic_; }

 private:
  HelpWindowOptions options_;
  TopicBrowser* browser_;
  std::map<int, std::string> topics_;
  int topic_ = -1;
};

QPointer<HelpWindow>& Current() {
  static QPointer<HelpWindow> window;
  return window;
}

// Where a new help window stands: beside the window that asked for it, on
// the side with more room, or over the middle of the screen without one;
// always whole on the screen, made smaller where the screen is.
void PlaceBeside(QWidget* help, QWidget* owner) {
  QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  // A window not yet shown has no frame yet: the owner's tells how large
  // the desktop makes it.
  const QWidget* asking = owner != nullptr ? owner->window() : nullptr;
  const QSize frame = asking != nullptr && asking->isVisible()
                          ? asking->frameGeometry().size() - asking->geometry().size()
                          : QSize(0, 0);
  help->resize(help->size().boundedTo(room.size() - frame));
  const QSize size = help->size() + frame;
  QPoint at = room.center() - QPoint(size.width() / 2, size.height() / 2);
  if (asking != nullptr && asking->isVisible()) {
    const QRect beside = asking->frameGeometry();
    const int top = std::clamp(beside.top(), room.top(), room.bottom() + 1 - size.height());
    // On the side with more room: beside the window where it fits, else at
    // the screen's edge, over as little of the window as may be.
    const bool right = room.right() - beside.right() >= beside.left() - room.left();
    at = QPoint(right ? beside.right() + 1 : beside.left() - size.width(), top);
  }
  at.setX(std::clamp(at.x(), room.left(), room.right() + 1 - size.width()));
  at.setY(std::clamp(at.y(), room.top(), room.bottom() + 1 - size.height()));
  help->move(at);
}

// The pattern is used as a printf format, so it must hold a single "%d" and no other conversion; a
// result longer than 255 bytes is cut.
std::string WithNumber(const std::string& pattern, int number) {
  char text[256];
  std::snprintf(text, sizeof text, pattern.c_str(), number);
  return text;
}

std::string WithText(const std::string& pattern, const std::string& value) {
  char text[256];
  std::snprintf(text, sizeof text, pattern.c_str(), value.c_str());
  return text;
}

}  // namespace

HelpViewer HelpWindowViewer(HelpWindowOptions options) {
  return [options](QWidget* owner, const HelpRequest& request) {
    QPointer<HelpWindow>& window = Current();
    if (request.command == HELP_QUIT) {
      if (window != nullptr) window->close();
      return true;
    }
    const QString path = QString::fromStdString(ResolveName(request.file));
    const auto refuse = [&](const std::string& text) {
      MessageBox(owner, WithText(text, request.file), options.caption, MB_OK | MB_ICONHAND);
      return false;
    };
    // A FIFO would make the read wait forever, a device give bytes without end.
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || info.size() > kMaxHelpBytes))
      return refuse(options.unreadable_file_text);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse(options.missing_file_text);
    const QByteArray bytes = file.read(kMaxHelpBytes + 1);
    if (bytes.size() > kMaxHelpBytes) return refuse(options.unreadable_file_text);
    std::map<int, std::string> topics =
        HelpTopics(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (window == nullptr) {
      // Of its own, not owned by the asking dialog: it stays when that goes.
      window = new HelpWindow(options);
      QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.data(), &QWidget::close);
      PlaceBeside(window, owner);
    }
    window->set_topics(std::move(topics));
    window->set_folder(QFileInfo(file).absolutePath());
    const int topic = request.command == HELP_CONTEXT ? request.topic : 0;
    bool shown = window->Show(topic);
    if (!shown) {
      window->Show(0);
      MessageBox(owner, WithNumber(options.missing_topic_text, topic), options.caption,
                 MB_OK | MB_ICONEXCLAMATION);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return shown;
  };
}

QTextBrowser* HelpBrowser() {
  HelpWindow* window = Current();
  return window != nullptr ? window->browser() : nullptr;
}

int HelpTopicShown() {
  HelpWindow* window = Current();
  return window != nullptr ? window->topic() : -1;
}

}  // namespace platform
