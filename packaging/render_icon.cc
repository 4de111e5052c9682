// kalimora-render-icon: draws a program's icon for the desktop's icon theme.
//
//   kalimora-render-icon ICON.svg NAME DIR 16 32 48
//     ⇒ DIR/16x16/apps/NAME.png, DIR/32x32/apps/NAME.png, DIR/48x48/apps/NAME.png
//
// Each size is drawn from the vector picture itself, with the renderer the
// programs use for their own pictures, on a transparent ground. Exits with 1
// and a message when the picture cannot be read or a file not written.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: kalimora-render-icon ICON.svg NAME DIR SIZE...\n");
    return 1;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "kalimora-render-icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString name = QString::fromLocal8Bit(argv[2]);
  const QString dir = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    bool number = false;
    const int size = QString::fromLatin1(argv[i]).toInt(&number);
    if (!number || size < 1 || size > 1024) {
      std::fprintf(stderr, "kalimora-render-icon: %s is not a size\n", argv[i]);
      return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      renderer.render(&painter, QRectF(0, 0, size, size));
    }
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
    const QString path = folder + "/" + name + ".png";
    if (!QDir().mkpath(folder) || !image.save(path, "PNG")) {
      std::fprintf(stderr, "kalimora-render-icon: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
