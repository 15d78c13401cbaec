/*
 * Turns settings into the bytes of the settings file and back. Writing passes each name and value
 * through AppendEscaped, so a raw newline, '=' or bracket in the result belongs to the syntax.
 * Reading splits the bytes at newlines, decodes each line on its own and undoes the escapes with
 * Unescape; damage is listed as a fault while the lines around it still count. Names are folded on
 * reading but not on writing, so whoever fills a Settings map must fold its keys first.
 */
#include "store/settings_format.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace store {
namespace {

constexpr std::string_view kHeaderLine = "#ssstarwick settings 1";
constexpr std::string_view kTrailerLine = "#end";
constexpr int kHexBase = 16;
constexpr QStringView kHexDigits = u"0123456789ABCDEF";

// Characters that would end a line or be taken for syntax. '=' and the brackets only matter in
// names, but escaping them everywhere keeps one rule for both.
bool IsReserved(char16_t unit) {
    return unit < 0x20 || unit == 0x7F || unit == u'=' || unit == u'[' || unit == u']';
}

void AppendEscaped(QString& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\\') {
            out += QStringView(u"\\\\");
        } else if (unit == u'\n') {
            out += QStringView(u"\\n");
        } else if (IsReserved(unit)) {
            out += QString::asprintf("\\x%02X", unit);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                   QChar::isLowSurrogate(text[i + 1])) {
            out += QChar(unit);
            // Takes the low half along with the high one; left for the next round, it would look
            // like a lone surrogate and be escaped.
            out += QChar(text[++i]);
        } else if (QChar::isSurrogate(unit)) {
            out += QString::asprintf("\\u%04X", unit);
        } else {
            out += QChar(unit);
        }
    }
}

// Undoes AppendEscaped; false for anything it would not have written, such as a raw '=' or
// control character or a lowercase hex digit.
bool Unescape(QStringView text, tk::Text& out) {
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit != u'\\') {
            if (IsReserved(unit)) {
                return false;
            }
            out += unit;
            continue;
        }
        if (++i == text.size()) {
            return false;
        }
        const char16_t kind = text[i].unicode();
        const int digits = kind == u'x' ? 2 : kind == u'u' ? 4 : 0;
        if (digits == 0) {
            if (kind != u'\\' && kind != u'n') {
                return false;
            }
            out += kind == u'n' ? u'\n' : u'\\';
            continue;
        }
        if (text.size() - i - 1 < digits) {
            return false;
        }
        // Only the uppercase digits that AppendEscaped writes, so that each text has one form.
        char16_t value = 0;
        for (const QChar digit : text.sliced(i + 1, digits)) {
            const qsizetype at = kHexDigits.indexOf(digit);
            if (at < 0) {
                return false;
            }
            // For \x3D the value goes 3, then 3 * 16 + 13 = 61, which is '='. Four digits reach
            // 0xFFFF at most, so it cannot overflow.
            value = static_cast<char16_t>(value * kHexBase + at);
        }
        if (kind == u'x' ? value > 0x7F : !QChar::isSurrogate(value)) {
            return false;
        }
        out += value;
        // Stops on the last digit; the loop's own increment steps past it.
        i += digits;
    }
    return true;
}

}  // namespace

tk::Text FoldName(std::u16string_view name) {
    return QStringView(name).toString().toCaseFolded().toStdU16String();
}

std::string SerialiseSettings(const Settings& settings) {
    QString text = QString::fromUtf8(kHeaderLine) + u'\n';
    for (const auto& [section, values] : settings) {
        // ParseSettings makes an entry for a section line even when no value follows it; such a
        // section is dropped here.
        if (values.empty()) {
            continue;
        }
        text += u'[';
        AppendEscaped(text, section);
        text += u"]\n";
        for (const auto& [name, value] : values) {
            AppendEscaped(text, name);
            text += u'=';
            AppendEscaped(text, value);
            text += u'\n';
        }
    }
    text += QString::fromUtf8(kTrailerLine) + u'\n';
    // Every lone surrogate is escaped above, so the encoder meets only valid text.
    QStringEncoder encoder(QStringConverter::Utf8);
    const QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

ParsedSettings ParseSettings(std::string_view bytes) {
    ParsedSettings parsed;
    // Stateless, so that one damaged line cannot spoil the next; a byte-order mark is text.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    // The section that value lines go into, or null when there is none. The pointer stays valid
    // while sections are added, because std::map does not move its elements.
    SectionValues* current = nullptr;
    bool ended = false;
    int number = 0;
    auto fault = [&](const std::string& what) {
        parsed.faults.push_back("line " + std::to_string(number) + ": " + what);
    };
    for (std::size_t pos = 0; pos < bytes.size();) {
        ++number;
        const std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) {
            fault("cut short");
            break;
        }
        const std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (ended) {
            fault("text after the end marker");
            // The line is still read like any other, and another trailer must follow it.
            ended = false;
        }
        if (line == kTrailerLine) {
            ended = true;
            continue;
        }
        if (number == 1 && line == kHeaderLine) {
            continue;
        }
        if (number == 1) {
            fault("no \"" + std::string(kHeaderLine) + "\" header");
        }
        const QString text = decoder.decode(QByteArrayView(line.data(), line.size()));
        if (decoder.hasError()) {
            decoder.resetState();
            fault("not UTF-8");
            continue;
        }
        tk::Text name;
        tk::Text value;
        if (text.startsWith(u'[') && text.endsWith(u']') && text.size() >= 2) {
            if (!Unescape(QStringView(text).sliced(1, text.size() - 2), name)) {
                fault("not a section line");
                // Values below a damaged section line must not land in the section before it, so
                // they count as outside any section until the next readable section line.
                current = nullptr;
                continue;
            }
            current = &parsed.settings[FoldName(name)];
            continue;
        }
        // A '=' inside a name is written as \x3D, so the first raw one is the separator. A second
        // raw one, as in a=b=c, makes Unescape refuse the value.
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0 || !Unescape(QStringView(text).first(equals), name) ||
            !Unescape(QStringView(text).sliced(equals + 1), value)) {
            fault("not a value line");
        } else if (current == nullptr) {
            fault("a value outside any section");
        } else if (!current->insert_or_assign(FoldName(name), std::move(value)).second) {
            // The new value is already in place here: Keyword=a followed by KeyWord=b leaves b
            // under the folded name.
            fault("a second value for a name; the later one counts");
        }
    }
    if (!bytes.empty() && !ended) {
        parsed.faults.push_back("no end marker (the file may be cut short)");
    }
    return parsed;
}

}  // namespace store
