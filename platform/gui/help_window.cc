#include "platform/gui/help_window.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <map>
#include <utility>

#include "platform/file_names.h"
#include "platform/gui/message_box.h"
#include "platform/gui/qt_text.h"
#include "platform/help_file.h"

namespace platform {
namespace {

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(const HelpWindowOptions& options) : options_(options) {
    setWindowTitle(ToQString(options.title));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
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
  QTextBrowser* browser() { return browser_; }
  int topic() const { return topic_; }

 private:
  HelpWindowOptions options_;
  QTextBrowser* browser_;
  std::map<int, std::string> topics_;
  int topic_ = -1;
};

QPointer<HelpWindow>& Current() {
  static QPointer<HelpWindow> window;
  return window;
}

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
    QFile file(QString::fromStdString(ResolveName(request.file)));
    if (!file.open(QIODevice::ReadOnly)) {
      MessageBox(owner, WithText(options.missing_file_text, request.file), options.caption,
                 MB_OK | MB_ICONHAND);
      return false;
    }
    const QByteArray bytes = file.readAll();
    std::map<int, std::string> topics =
        HelpTopics(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (window == nullptr) {
      // Of its own, not owned by the asking dialog: it stays when that goes.
      window = new HelpWindow(options);
      QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.data(), &QWidget::close);
    }
    window->set_topics(std::move(topics));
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
