// Draws a program's icon at the sizes the desktop's icon theme wants, at
// build time and without a display: svgtopng <icon.svg> <folder> <size>...
// writes <folder>/<size>x<size>/<name>.png for each size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: svgtopng <icon.svg> <folder> <size>...\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        QImageReader reader(svg);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString target =
            QStringLiteral("%1/%2x%2/%3.png").arg(folder).arg(size).arg(QFileInfo(svg).completeBaseName());
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (image.isNull() || !image.save(target)) {
            std::fprintf(stderr, "svgtopng: cannot draw %s at %d pixels: %s\n", argv[1], size,
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
