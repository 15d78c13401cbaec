#include "toolkit/text.h"

#include <QString>

#include "toolkit/qt/qstring_text.h"

namespace tk {

std::string ToUtf8(std::u16string_view text) {
    const QByteArray bytes = qt::ToQString(text).toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

Text FromUtf8(std::string_view utf8) {
    return qt::FromQString(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Counts code units, so a cut can fall inside a surrogate pair.
Text Left(std::u16string_view text, std::size_t count) {
    return Text(text.substr(0, std::min(count, text.size())));
}

Text UCase(std::u16string_view text) {
    return qt::FromQString(qt::ToQString(text).toUpper());
}

}  // namespace tk
