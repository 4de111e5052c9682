#pragma once
// What the screenshot tools share: letting the windows settle, saving
// windows as they stand together in one picture, and finding a dialog of
// ours that is shown.
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string_view>
#include <vector>

#include "platform/gui/dialog.h"

namespace shots {

// Runs the events of half a second: layouts, paints and the window
// manager's frames are done.
inline void Settle() {
  QEventLoop settle;
  QTimer::singleShot(500, &settle, &QEventLoop::quit);
  settle.exec();
}

// The widgets as they stand on the screen, in one picture: on a desktop the
// screen itself with the window frames (`frames` added around what Qt knows
// of them), elsewhere the windows drawn where they are.
inline void SaveTogether(const std::vector<QWidget*>& widgets, const QString& path,
                         const QMargins& frames = {}) {
  Settle();
  QRect area;
  for (QWidget* widget : widgets) area |= widget->frameGeometry();
  if (QGuiApplication::platformName() == "xcb") {
    area = area.marginsAdded(frames);
    widgets[0]->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    return;
  }
  QImage picture(area.size(), QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  for (QWidget* widget : widgets) {
    painter.drawPixmap(widget->geometry().topLeft() - area.topLeft(), widget->grab());
  }
  painter.end();
  picture.save(path);
}

// The shown dialog of ours made from the template `name`, or null.
inline platform::Dialog* VisibleDialog(std::string_view name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = dynamic_cast<platform::Dialog*>(widget);
    if (dialog != nullptr && dialog->isVisible() && dialog->dialog_template().name == name) {
      return dialog;
    }
  }
  return nullptr;
}

}  // namespace shots
