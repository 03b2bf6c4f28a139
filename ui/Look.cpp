#include "Look.h"

#include <QApplication>
#include <QBitmap>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>

QPalette selsortPalette() {
    const QColor face(240, 240, 240);
    QPalette palette(Qt::black, face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(246, 246, 246));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, QColor(160, 160, 160));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(109, 109, 109));
    return palette;
}

void applyLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    app.setPalette(selsortPalette());
}

void registerFonts() {
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return;
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QFont tahoma(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QColor resolveColour(Colour colour, const QPalette& palette) {
    if (!colour.isSystem())
        return QColor(colour.red(), colour.green(), colour.blue());
    switch (colour.systemIndex()) {
    case kSystemInfoBk:
        return palette.color(QPalette::ToolTipBase);
    case kSystemBtnFace:
        return palette.color(QPalette::Button);
    case kSystemWindowText:
        return palette.color(QPalette::WindowText);
    default:
        return palette.color(QPalette::Window);
    }
}

QIcon buttonIcon(const QString& name) {
    QIcon icon;
    QImage image(QStringLiteral(":/images/%1.bmp").arg(name));
    if (!image.isNull()) {
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setMask(
            pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1), Qt::MaskInColor));
        icon.addPixmap(pixmap);
    }
    for (const char* scale : {"@2x", "@3x"}) {
        const QPixmap sharper(QStringLiteral(":/images/%1%2.png").arg(name, QLatin1String(scale)));
        if (!sharper.isNull())
            icon.addPixmap(sharper);
    }
    return icon;
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/io.github.selsort.png").arg(size),
                     QSize(size, size));
    return icon;
}
