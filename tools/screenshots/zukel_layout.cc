// zukel-layout OUT.png: draws zukel's Arabic layout on the keys of the main
// block as they stand on a German keyboard: on each key its German
// characters at the left (shifted above, plain below, the US label in grey
// where it differs) and the Arabic they type at the right.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <iostream>
#include <string>

#include "keyboard/key_map.h"

namespace {

constexpr int kKey = 58;  // a key's size and pitch, pixels
constexpr int kGap = 4;
constexpr int kMargin = 10;
// How far each row starts to the right, in keys, as on the keyboard.
constexpr double kRowOffsets[keyboard::kKeyRows] = {0.0, 1.5, 1.75, 1.25};

QString Utf16(const std::u16string& text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The Arabic the key at `index` of the main block types, shifted or not.
QString ArabicOf(const std::vector<keyboard::KeyMapEntry>& map, int row, int index, bool shifted) {
  const keyboard::KeyCap& key = keyboard::kMainBlock[index];
  const char16_t german = shifted ? key.german_shifted : key.german;
  for (const keyboard::KeyMapEntry& entry : map)
    if (entry.row == row && entry.shifted == shifted && entry.german == german)
      return Utf16(entry.arabic);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zukel-layout OUT.png\n";
    return 2;
  }
  QApplication app(argc, argv);
  const std::vector<keyboard::KeyMapEntry> map = keyboard::KeyMap();
  const int width = 2 * kMargin + static_cast<int>(14.25 * kKey);
  const int height = 2 * kMargin + keyboard::kKeyRows * kKey;
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(QColor(192, 192, 192));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont latin("DejaVu Sans");
  latin.setPixelSize(13);
  QFont us = latin;
  us.setPixelSize(10);
  us.setItalic(true);
  QFont arabic("Amiri");
  arabic.setPixelSize(22);
  for (int row = 0; row < keyboard::kKeyRows; ++row) {
    for (int k = keyboard::kKeyRowStarts[row]; k < keyboard::kKeyRowStarts[row + 1]; ++k) {
      const keyboard::KeyCap& key = keyboard::kMainBlock[k];
      const int column = k - keyboard::kKeyRowStarts[row];
      const QRect cap(kMargin + static_cast<int>((kRowOffsets[row] + column) * kKey),
                      kMargin + row * kKey, kKey - kGap, kKey - kGap);
      painter.setPen(QColor(96, 96, 96));
      painter.setBrush(Qt::white);
      painter.drawRoundedRect(cap, 5, 5);
      const QRect left = cap.adjusted(5, 3, -cap.width() / 2, -3);
      const QRect right = cap.adjusted(cap.width() / 2 - 4, 0, -4, 0);
      for (const bool shifted : {true, false}) {
        const QRect half_left = shifted ? left.adjusted(0, 0, 0, -left.height() / 2)
                                        : left.adjusted(0, left.height() / 2, 0, 0);
        const QRect half_right = shifted ? right.adjusted(0, 0, 0, -right.height() / 2)
                                         : right.adjusted(0, right.height() / 2, 0, 0);
        const char16_t german = shifted ? key.german_shifted : key.german;
        const char16_t us_label = shifted ? key.us_shifted : key.us;
        painter.setPen(Qt::black);
        painter.setFont(latin);
        painter.drawText(half_left, Qt::AlignLeft | Qt::AlignVCenter, QString(QChar(german)));
        if (us_label != german) {
          painter.setPen(QColor(128, 128, 128));
          painter.setFont(us);
          painter.drawText(half_left.adjusted(11, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           QString(QChar(us_label)));
        }
        painter.setPen(QColor(0, 80, 40));
        painter.setFont(arabic);
        painter.drawText(half_right, Qt::AlignRight | Qt::AlignVCenter,
                         ArabicOf(map, row, k, shifted));
      }
    }
  }
  painter.end();
  if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
