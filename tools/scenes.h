#pragma once
// One illustration per character, 300 x 200: the portrait in front of the scene of her hobby
// and club. The 8-bit pictures are drawn in flat colours only, so that their runs stay long.

#include <QImage>
#include <QPainter>

namespace art {

inline constexpr int kPictureWidth = 300;
inline constexpr int kPictureHeight = 200;

QImage DrawRika();    // photography and painting, art club
QImage DrawHaruna();  // cooking, tea ceremony club
QImage DrawEmi();     // gardening, track club
QImage DrawKaede();   // calligraphy, literature club
QImage DrawAyumi();   // cycling, swimming club manager
QImage DrawEna();     // magic tricks, broadcasting club
QImage DrawWakana();  // astronomy, table tennis club
QImage DrawKazue();   // stamp collecting, choir
QImage DrawRocco();   // guitar, photography club

// A blank picture and a painter on it with the settings every scene uses.
inline QImage BlankPicture() {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

inline void Prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace art
