// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks an icon up by name as a desktop does, through the icon theme lookup
// (Qt's QIcon::fromTheme, the freedesktop.org algorithm) in the hicolor theme
// of the given icon folders, and prints the size of every image found, one
// "WxH" a line. With a window's _NET_WM_ICON, as `xprop -f _NET_WM_ICON 32c
// '=$0+\n'` prints it, it also checks that every image the window carries is
// the theme's image of that size, pixel for pixel.
//
//   icon_lookup FOLDER[:FOLDER...] NAME [WINDOW_ICON_FILE]
//
// Exits 1 when the theme has no such icon or an image differs, 2 on bad use.
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdio>

namespace {

// The cardinals after the "=" of xprop's line: width, height, then
// width x height ARGB pixels, for each image in turn.
QList<quint32> WindowIconCardinals(const QString& path, bool* ok) {
    QList<quint32> values;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok) return values;
    const QByteArray text = file.readAll();
    const qsizetype equals = text.indexOf('=');
    *ok = equals >= 0;
    for (const QByteArray& item : text.mid(equals + 1).split(',')) {
        values.append(item.trimmed().toUInt(ok));
        if (!*ok) break;
    }
    return values;
}

// Compares each image of the window's icon with the theme's; returns the
// number of faults found.
int CompareWindowIcon(const QIcon& icon, const QList<quint32>& cardinals) {
    int faults = 0;
    int images = 0;
    qsizetype at = 0;
    while (at + 2 <= cardinals.size()) {
        const int width = static_cast<int>(cardinals[at]);
        const int height = static_cast<int>(cardinals[at + 1]);
        at += 2;
        const qsizetype pixels = static_cast<qsizetype>(width) * height;
        if (width <= 0 || height <= 0 || at + pixels > cardinals.size()) {
            std::printf("FAIL: the window's icon data is cut short at a %dx%d image\n", width,
                        height);
            return faults + 1;
        }
        const QImage theme =
            icon.pixmap(QSize(width, height)).toImage().convertToFormat(QImage::Format_ARGB32);
        bool same = theme.size() == QSize(width, height);
        for (int y = 0; same && y < height; ++y)
            for (int x = 0; same && x < width; ++x)
                same = theme.pixel(x, y) == cardinals[at + y * width + x];
        std::printf("window icon %dx%d: %s\n", width, height,
                    same ? "the theme's image" : "FAIL: not the theme's image");
        faults += same ? 0 : 1;
        at += pixels;
        ++images;
    }
    if (images == 0) {
        std::printf("FAIL: the window carries no icon image\n");
        ++faults;
    }
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: icon_lookup FOLDER[:FOLDER...] NAME [WINDOW_ICON_FILE]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QIcon::setThemeSearchPaths(QString::fromLocal8Bit(argv[1]).split(QLatin1Char(':')));
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull()) {
        std::printf("FAIL: the hicolor theme of %s has no icon %s\n", argv[1], argv[2]);
        return 1;
    }
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    for (const QSize& size : sizes)
        std::printf("%dx%d\n", size.width(), size.height());
    if (argc == 3) return 0;

    bool ok = false;
    const QList<quint32> cardinals = WindowIconCardinals(QString::fromLocal8Bit(argv[3]), &ok);
    if (!ok) {
        std::printf("FAIL: %s holds no window icon as xprop prints it\n", argv[3]);
        return 1;
    }
    return CompareWindowIcon(icon, cardinals) == 0 ? 0 : 1;
}
