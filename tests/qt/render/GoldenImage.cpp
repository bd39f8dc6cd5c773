/*
 * Renders are checked against reference PNGs under tests/golden/<folder>. CompareWithGolden
 * converts the picture to RGB32 and loads the reference. It counts differing pixels with
 * DifferencePicture and, on any mismatch, saves NAME.actual.png and NAME.diff.png beside the
 * reference. When PLANDERA_ACCEPT_GOLDEN is set, the picture is written as the new reference
 * instead. CountColour counts exact colour matches for the tests' own checks.
 */
#include "GoldenImage.h"

#include <QFile>
#include <cstdlib>

#include "qt/surface/PictureImage.h"

namespace plandera::test {
namespace {

// The ".png" suffix is stripped only when the name is longer than four characters, so "a/b.png"
// with ".diff.png" gives "a/b.diff.png".
QString Sibling(const std::string& path, const char* suffix) {
  std::string base = path;
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0) {
    base.resize(base.size() - 4);
  }
  return QString::fromStdString(base + suffix);
}

// Golden pixels outside the golden image count as differing. Matching pixels fade to grey from 192
// (black) to 255 (white, 192 + 255/4).
QImage DifferencePicture(const QImage& golden, const QImage& actual, int* differing) {
  QImage diff(actual.size(), QImage::Format_RGB32);
  *differing = 0;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      const QRgb a = actual.pixel(x, y);
      const bool same = golden.valid(x, y) && golden.pixel(x, y) == a;
      if (same) {
        const int grey = 192 + qGray(a) / 4;
        diff.setPixel(x, y, qRgb(grey, grey, grey));
      } else {
        diff.setPixel(x, y, qRgb(255, 0, 0));
        ++*differing;
      }
    }
  }
  return diff;
}

}  // namespace

std::string RenderGoldenPath(const std::string& name) { return GoldenPath("render", name); }

std::string GoldenPath(const std::string& folder, const std::string& name) {
  return std::string(PLANDERA_SOURCE_DIR) + "/tests/golden/" + folder + "/" + name;
}

std::string CompareWithRenderGolden(const QImage& image, const std::string& name) {
  return CompareWithGolden(image, "render", name);
}

std::string CompareWithGolden(const QImage& image, const std::string& folder, const std::string& name) {
  // Converting both images to RGB32 makes pixel equality independent of how each was stored.
  const QImage actual = image.convertToFormat(QImage::Format_RGB32);
  const std::string file = GoldenPath(folder, name);
  const QString path = QString::fromStdString(file);
  if (std::getenv("PLANDERA_ACCEPT_GOLDEN") != nullptr) {
    // Stale actual and diff pictures from an earlier failure are removed before the new reference
    // is saved.
    QFile::remove(Sibling(file, ".actual.png"));
    QFile::remove(Sibling(file, ".diff.png"));
    return actual.save(path, "PNG") ? "" : "could not write " + path.toStdString();
  }
  QImage golden;
  if (!golden.load(path)) {
    actual.save(Sibling(file, ".actual.png"), "PNG");
    return "no reference picture " + path.toStdString() + " (run tools/accept-golden.sh)";
  }
  golden = golden.convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  const QImage diff = DifferencePicture(golden, actual, &differing);
  // The size check is needed because the diff walks only the actual image's extent. Without it, a
  // larger reference would pass with zero differing pixels.
  if (differing == 0 && golden.size() == actual.size()) {
    return "";
  }
  actual.save(Sibling(file, ".actual.png"), "PNG");
  diff.save(Sibling(file, ".diff.png"), "PNG");
  return std::to_string(differing) + " pixels differ from " + path.toStdString() + "; see " +
         Sibling(file, ".actual.png").toStdString() + " and " + Sibling(file, ".diff.png").toStdString();
}

int CountColour(const QImage& image, ColorRef colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += FromQRgb(image.pixel(x, y)) == colour ? 1 : 0;
    }
  }
  return count;
}

}  // namespace plandera::test
