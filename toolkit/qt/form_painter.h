#pragma once
// Paints a form snapshot: the back colour, then every visible picture and label, back to front.

#include <QRect>

#include "toolkit/qt/form_snapshot.h"

class QPainter;

namespace tk::qt {

void PaintSnapshot(QPainter& painter, const FormSnapshot& snapshot, const QRect& clip);

}  // namespace tk::qt
