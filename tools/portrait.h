#pragma once
// The characters' bust portraits. One drawing shared by all nine keeps them a cast of the same
// hand; what tells them apart at a glance is hair style and colour, eyes, clothes and the one
// piece each wears in her hair.

#include <QColor>
#include <QPainter>

namespace art {

enum class HairStyle { Long, Bob, Short, Ponytail, TwinTails, Braid, Spiky };
enum class Outfit { Sailor, Blazer, TrackJacket, Gakuran };
enum class Mouth { Smile, Open, Calm };
enum class HairPiece { None, Ribbon, Hairband, StarClip, Beret, LeafClip, FlowerClip, Pins };
enum class Bangs { Swept, Parted, Blunt, Spiky };

struct Look {
    QColor skin;
    QColor hair;
    QColor eyes;
    HairStyle style = HairStyle::Long;
    Bangs bangs = Bangs::Swept;
    Outfit outfit = Outfit::Sailor;
    QColor outfit_main;  // the body of the uniform
    QColor outfit_trim;  // collar, lapels, stripes
    QColor neckwear;     // scarf, tie or zip
    Mouth mouth = Mouth::Smile;
    HairPiece piece = HairPiece::None;
    QColor piece_colour;
    bool glasses = false;
    bool blush = true;
    bool gradients = false;  // only the 24-bit pictures may shade smoothly
};

// Where the head sits: the centre of the face in picture pixels, its size (1 draws a face about
// 72 pixels wide) and a slight tilt in degrees, clockwise.
struct Placement {
    double x = 150;
    double y = 80;
    double scale = 1;
    double tilt = 0;
};

void DrawPortrait(QPainter& p, const Look& look, const Placement& at);

}  // namespace art
