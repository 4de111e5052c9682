#include "platform/gui/bitmaps.h"

#include <QFile>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace platform {
namespace {

QString SvgPath(std::string_view name) {
  return QStringLiteral(":/bitmaps/") + QString::fromUtf8(name.data(), qsizetype(name.size())) +
         QStringLiteral(".svg");
}

QString PngPath(std::string_view name) {
  return QStringLiteral(":/bitmaps/") + QString::fromUtf8(name.data(), qsizetype(name.size())) +
         QStringLiteral(".png");
}

QImage Render(std::string_view name, qreal ratio) {
  const QString svg = SvgPath(name);
  if (QFile::exists(svg)) {
    QFile file(svg);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QSvgRenderer renderer(bytes);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty()) return {};
    QImage image(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    painter.end();
    // The word a picture carries, for screen readers: its <title>.
    const qsizetype open = bytes.indexOf("<title>");
    const qsizetype close = open < 0 ? -1 : bytes.indexOf("</title>", open);
    if (close > open)
      image.setText(QStringLiteral("Title"),
                    QString::fromUtf8(bytes.mid(open + 7, close - open - 7)).trimmed());
    return image;
  }
  QImage png(PngPath(name));
  return png;  // a PNG is its own size; the ratio is 1
}

struct Key {
  std::string name;
  qreal ratio;
  bool operator<(const Key& other) const {
    return name != other.name ? name < other.name : ratio < other.ratio;
  }
};

std::map<Key, QImage>& Cache() {
  static std::map<Key, QImage> cache;
  return cache;
}

}  // namespace

QImage LoadBitmap(std::string_view name, qreal device_pixel_ratio) {
  if (name.empty() || !(device_pixel_ratio > 0)) return {};
  Key key{std::string(name), device_pixel_ratio};
  auto& cache = Cache();
  auto found = cache.find(key);
  if (found == cache.end())
    found = cache.emplace(std::move(key), Render(name, device_pixel_ratio)).first;
  return found->second;
}

QSize BitmapSize(std::string_view name) {
  const QImage image = LoadBitmap(name, 1.0);
  if (image.isNull()) return {};
  return image.deviceIndependentSize().toSize();
}

}  // namespace platform
