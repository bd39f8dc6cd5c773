// Renders the program's scalable icon to the PNG sizes of the icon theme, for desktops that
// want bitmaps: render-icon ICON.svg OUT_FOLDER SIZE... writes OUT_FOLDER/<size>x<size>/plandera.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // the build machine may have no display
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: render-icon ICON.svg OUT_FOLDER SIZE...\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render-icon: can't read %s\n", argv[1]);
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    if (size < 1) {
      std::fprintf(stderr, "render-icon: bad size %s\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    const QString folder = QStringLiteral("%1x%1").arg(size);
    if (!out.mkpath(folder) || !image.save(out.filePath(folder + QStringLiteral("/plandera.png")), "PNG")) {
      std::fprintf(stderr, "render-icon: can't write %s\n", qPrintable(out.filePath(folder)));
      return 1;
    }
  }
  return 0;
}
