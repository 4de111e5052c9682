/*
 * Passes clipboard text to Qt, and keeps at most one wait cursor on Qt's override stack, with a
 * flag to remember it.
 */
#include "platform/gui/desktop.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>

namespace platform {
namespace {
bool g_wait_shown = false;
}  // namespace

void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

void SetCursor(Cursor cursor) {
  // Qt stacks override cursors, so a second push would outlast a single restore.
  if (cursor == Cursor::kWait && !g_wait_shown) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    g_wait_shown = true;
  } else if (cursor == Cursor::kArrow && g_wait_shown) {
    QGuiApplication::restoreOverrideCursor();
    g_wait_shown = false;
  }
}

Cursor CurrentCursor() { return g_wait_shown ? Cursor::kWait : Cursor::kArrow; }

}  // namespace platform
