#pragma once
// Maps the fonts that forms ask for onto installed faces.

#include <QFont>

#include "toolkit/style.h"

namespace tk::qt {

// Registers the substitutions of the Japanese face names that the forms use; call once, after
// the application object exists.
void InstallFontSubstitutions();

// An empty face name means the platform's default font.
QFont ToQFont(const Font& font);

// Measures in pixels, at the screen's logical DPI.
double TextWidthPx(const Font& font, const Text& text);
double TextHeightPx(const Font& font);

}  // namespace tk::qt
