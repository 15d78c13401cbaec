/*
 * UTF-8 conversion and upper-casing go through a temporary QString whose code units are copied
 * out; explicit lengths carry embedded nulls through.
 */
#include "toolkit/text.h"

#include <QString>

namespace tk {

std::string ToUtf8(std::u16string_view text) {
    const QByteArray bytes =
        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

Text FromUtf8(std::string_view utf8) {
    const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return Text(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
}

// Counts code units, so a cut can fall inside a surrogate pair.
Text Left(std::u16string_view text, std::size_t count) {
    return Text(text.substr(0, std::min(count, text.size())));
}

// The result can be longer than the input: "ß" becomes "SS".
Text UCase(std::u16string_view text) {
    const QString s =
        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toUpper();
    return Text(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
}

}  // namespace tk
