#pragma once
// The program's texts and Qt's strings are both UTF-16, so each way is a copy of code units
// with nothing decoded: a lone surrogate, say, comes back as it went.

#include <QString>
#include <QStringView>
#include <string_view>

#include "toolkit/text.h"

namespace tk::qt {

inline QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

inline Text FromQString(const QString& text) {
    return text.toStdU16String();
}

}  // namespace tk::qt
