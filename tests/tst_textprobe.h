#ifndef TST_TEXTPROBE_H
#define TST_TEXTPROBE_H

// Drawing tests look for text only as ink in a box, never at glyph shapes, so
// any installed font will do; a machine with none at all skips those checks.

#include <QFont>
#include <QImage>
#include <QPainter>

namespace textprobe {

inline bool textRenders()
{
    static const bool renders = [] {
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter painter(&img);
        QFont font;
        font.setPixelSize(24);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("0"));
        painter.end();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(0, 0, 0))
                    return true;
        return false;
    }();
    return renders;
}

} // namespace textprobe

#define SKIP_WITHOUT_TEXT()                                                  \
    do {                                                                     \
        if (!textprobe::textRenders())                                       \
            QSKIP("no font on this machine renders text");                   \
    } while (false)

#endif // TST_TEXTPROBE_H
