#include "toolkit/qt/fonts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>

#include "toolkit/qt/qstring_text.h"

namespace tk::qt {
namespace {

// The installed faces that stand in for the Japanese faces the labels name, best first. Debian's
// fonts-ipafont-gothic and fonts-ipafont-mincho give the first.
const QStringList kGothicStandIns = {"IPAPGothic", "IPA Pゴシック",    "IPAGothic",
                                     "VL PGothic", "Noto Sans CJK JP", "TakaoPGothic"};
const QStringList kMinchoStandIns = {"IPAPMincho", "IPA P明朝", "IPAMincho", "Noto Serif CJK JP",
                                     "TakaoPMincho"};

}  // namespace

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(ToQString(kGothicFace), kGothicStandIns);
    QFont::insertSubstitutions(ToQString(kMinchoFace), kMinchoStandIns);
}

QFont ToQFont(const Font& font) {
    QFont q;
    if (font.face.empty()) {
        q = QGuiApplication::font();
    } else if (font.face == kGothicFace) {
        // Asked for by their stand-ins straight away: looking up a face the machine lacks
        // first sends the font database through a fallback search that costs the start-up
        // several milliseconds.
        q = QFont(kGothicStandIns);
    } else if (font.face == kMinchoFace) {
        q = QFont(kMinchoStandIns);
    } else {
        q = QFont(ToQString(font.face));
    }
    if (!font.face.empty()) {
        q.setPointSizeF(font.size_pt);
        q.setWeight(static_cast<QFont::Weight>(font.weight < 100 ? 400 : font.weight));
        q.setItalic(font.italic);
        q.setUnderline(font.underline);
        q.setStrikeOut(font.strikethrough);
    }
    return q;
}

double TextWidthPx(const Font& font, const Text& text) {
    return QFontMetricsF(ToQFont(font)).horizontalAdvance(ToQString(text));
}

double TextHeightPx(const Font& font) {
    return QFontMetricsF(ToQFont(font)).height();
}

}  // namespace tk::qt
