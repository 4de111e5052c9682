/*
 * Loads pictures from the program's resources by name and keeps each one, per name and pixel
 * ratio, for the life of the process. LoadBitmap and the thread of RenderBitmapsAhead share one
 * set of tables under one mutex: a key moves from pending to rendering to the cache, and whoever
 * takes it out of pending does the work. Rendering itself runs without the lock, so a slow picture
 * does not hold up the others.
 */
#include "platform/gui/bitmaps.h"

#include <QFile>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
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
    // Rounding up keeps the last fraction of a pixel: 152 × 35 at ratio 1.25 becomes 190 × 44.
    QImage image(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // This must come before the painter is made, so that it draws in logical units and the target
    // below can be the unscaled size.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    painter.end();
    // The word a picture carries, for screen readers: its <title>.
    const qsizetype open = bytes.indexOf("<title>");
    const qsizetype close = open < 0 ? -1 : bytes.indexOf("</title>", open);
    // Without a title both positions are -1 and the test fails. The 7 is the length of the opening
    // tag.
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
  // Ratios are compared exactly, so each ratio has a picture of its own.
  bool operator<(const Key& other) const {
    return name != other.name ? name < other.name : ratio < other.ratio;
  }
};

// The pictures rendered so far, those a thread of RenderBitmapsAhead is
// still to render and those it is rendering.
struct Pictures {
  std::mutex mutex;
  std::condition_variable rendered;
  std::map<Key, QImage> cache;
  std::set<Key> pending;
  std::set<Key> rendering;
};

Pictures& Shared() {
  // Never deleted, so the tables stay valid for any thread or static object still running at exit.
  static Pictures* const pictures = new Pictures;
  return *pictures;
}

}  // namespace

QImage LoadBitmap(std::string_view name, qreal device_pixel_ratio) {
  if (name.empty() || !(device_pixel_ratio > 0)) return {};
  const Key key{std::string(name), device_pixel_ratio};
  Pictures& pictures = Shared();
  std::unique_lock lock(pictures.mutex);
  // One the thread is rendering is waited for; one it has not begun is
  // rendered here and passed over there.
  pictures.rendered.wait(lock, [&] { return pictures.rendering.count(key) == 0; });
  if (const auto found = pictures.cache.find(key); found != pictures.cache.end())
    return found->second;
  // Taking the key out of pending before unlocking is what makes the thread pass over it.
  pictures.pending.erase(key);
  lock.unlock();
  QImage image = Render(name, device_pixel_ratio);
  lock.lock();
  // Two loads may have rendered the same key at once; emplace keeps the first image and both
  // return it. A null image is cached too, so a missing name is looked up only once per ratio.
  return pictures.cache.emplace(key, std::move(image)).first->second;
}

BitmapsAhead::~BitmapsAhead() {
  if (thread_.joinable()) thread_.join();
}

std::unique_ptr<BitmapsAhead> RenderBitmapsAhead(
    std::vector<std::pair<std::string, qreal>> bitmaps) {
  auto ahead = std::make_unique<BitmapsAhead>();
  std::vector<Key> keys;
  Pictures& pictures = Shared();
  {
    const std::lock_guard lock(pictures.mutex);
    for (auto& [name, ratio] : bitmaps) {
      Key key{std::move(name), ratio};
      // The insert stands last because it changes the set: it runs only for a key that passed the
      // other tests, and it fails for one listed twice.
      if (key.name.empty() || !(ratio > 0) || pictures.cache.count(key) != 0 ||
          pictures.rendering.count(key) != 0 || !pictures.pending.insert(key).second)
        continue;
      keys.push_back(std::move(key));
    }
  }
  ahead->thread_ = std::thread([keys = std::move(keys), &pictures] {
    for (const Key& key : keys) {
      {
        const std::lock_guard lock(pictures.mutex);
        if (pictures.pending.erase(key) == 0) continue;  // rendered by a load meanwhile
        pictures.rendering.insert(key);
      }
      QImage image = Render(key.name, key.ratio);
      const std::lock_guard lock(pictures.mutex);
      // The image enters the cache under the same lock that ends the rendering, so a woken load
      // finds it there.
      pictures.cache.emplace(key, std::move(image));
      pictures.rendering.erase(key);
      pictures.rendered.notify_all();
    }
  });
  return ahead;
}

QSize BitmapSize(std::string_view name) {
  const QImage image = LoadBitmap(name, 1.0);
  if (image.isNull()) return {};
  return image.deviceIndependentSize().toSize();
}

}  // namespace platform
