/*
 * Turns settings into line-based UTF-8 text and back. SerialiseSettings writes a header, a
 * bracketed line for each section that has values, its name=value lines and an end marker.
 * AppendEscaped keeps line breaks and syntax characters out of the texts, which lets ParseSettings
 * cut at newlines, brackets and the first '=' before Unescape restores each piece. Parsing is
 * strict: a line that does not fit empties the result and sets `problem`, so a file is taken whole
 * or not at all.
 */
#include "store/settings_format.h"

#include <cstdint>

namespace store {
namespace {

// ParseSettings compares this line byte for byte, so changing it makes existing files unreadable.
constexpr std::string_view kHeaderLine = "#ssstarwick settings 1";
constexpr std::string_view kTrailerLine = "#end";
// Upper case only, because ReadHex refuses lower-case digits.
constexpr char kHexDigits[] = "0123456789ABCDEF";

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Characters that would end a line or be taken for syntax; each becomes "\xHH". '=' and the
// brackets only matter in names, but escaping them everywhere keeps one rule for both.
constexpr bool IsReserved(char16_t unit) {
    return unit < 0x20 || unit == 0x7F || unit == u'=' || unit == u'[' || unit == u']';
}

// Works from the highest digit down: 0x3D in two digits takes shift 4 for '3', then shift 0 for
// 'D'.
void AppendHex(std::string& out, std::uint32_t value, int digits) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out += kHexDigits[(value >> shift) & 0xF];
    }
}

// U+3042 takes the three-byte branch and becomes E3 81 82. Surrogates must not reach this point,
// since ReadUtf8 would refuse the bytes; AppendEscaped diverts them first.
void AppendUtf8(std::string& out, char32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

void AppendEscaped(std::string& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\\') {
            out += "\\\\";
        } else if (unit == u'\n') {
            // Tested ahead of IsReserved, which also matches a newline and would write it as \x0A.
            out += "\\n";
        } else if (IsReserved(unit)) {
            out += "\\x";
            AppendHex(out, unit, 2);
        } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The extra
            // increment below skips the low half.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // A surrogate without its partner has no valid UTF-8 form, so the unit is spelled out
            // in hex and even ill-formed UTF-16 survives a round trip.
            out += "\\u";
            AppendHex(out, unit, 4);
        } else {
            AppendUtf8(out, unit);
        }
    }
}

// The reverse of the pairing in AppendEscaped: U+1F600 less 0x10000 is 0xF600, whose top bits give
// D83D and whose low ten bits give DE00.
void AppendUtf16(tk::Text& out, char32_t code_point) {
    if (code_point < 0x10000) {
        out += static_cast<char16_t>(code_point);
    } else {
        code_point -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code_point >> 10));
        out += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
    }
}

// Takes exactly `digits` characters and leaves `pos` just past them. On failure `pos` stays at the
// character that did not fit, and Unescape gives up on the whole text.
bool ReadHex(std::string_view text, std::size_t& pos, int digits, std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < digits; ++i, ++pos) {
        if (pos >= text.size()) {
            return false;
        }
        const char c = text[pos];
        std::uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return false;
        }
        value = value * 16 + digit;
    }
    return true;
}

// One strict UTF-8 sequence: no overlong forms, no encoded surrogates, nothing past U+10FFFF,
// so a damaged byte is caught rather than read as some other character.
bool ReadUtf8(std::string_view text, std::size_t& pos, char32_t& code_point) {
    // Needs `pos` inside the text, which Unescape's loop condition ensures.
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra;
    char32_t minimum;
    if (lead < 0x80) {
        code_point = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        minimum = 0x80;
        code_point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        minimum = 0x800;
        code_point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        minimum = 0x10000;
        code_point = lead & 0x07;
    } else {
        return false;
    }
    // The last continuation byte sits at pos + extra, so equality already means one byte too few.
    if (pos + extra >= text.size()) {
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        code_point = (code_point << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused as overlong.
    if (code_point < minimum || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
        return false;
    }
    pos += extra + 1;
    return true;
}

// Undoes AppendEscaped. Raw characters that AppendEscaped would have escaped are refused, so
// that a stray '=' or control character marks the file as damaged.
bool Unescape(std::string_view text, tk::Text& out) {
    out.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '\\') {
            if (pos + 1 >= text.size()) {
                return false;
            }
            const char kind = text[pos + 1];
            pos += 2;
            std::uint32_t value;
            if (kind == '\\') {
                out += u'\\';
            } else if (kind == 'n') {
                out += u'\n';
            } else if (kind == 'x') {
                // This form covers ASCII only, and any value up to 0x7F passes, not just the
                // reserved ones. Higher characters are expected as UTF-8.
                if (!ReadHex(text, pos, 2, value) || value > 0x7F) {
                    return false;
                }
                out += static_cast<char16_t>(value);
            } else if (kind == 'u') {
                if (!ReadHex(text, pos, 4, value) ||
                    (!IsHighSurrogate(value) && !IsLowSurrogate(value))) {
                    return false;
                }
                out += static_cast<char16_t>(value);
            } else {
                return false;
            }
            continue;
        }
        char32_t code_point;
        if (!ReadUtf8(text, pos, code_point)) {
            return false;
        }
        if (code_point < 0x80 && IsReserved(static_cast<char16_t>(code_point))) {
            return false;
        }
        AppendUtf16(out, code_point);
    }
    return true;
}

}  // namespace

std::string SerialiseSettings(const Settings& settings) {
    std::string out;
    out += kHeaderLine;
    out += '\n';
    for (const auto& [section, values] : settings) {
        // A section without values leaves no trace in the file, so it does not come back when the
        // file is read.
        if (values.empty()) {
            continue;
        }
        out += '[';
        AppendEscaped(out, section);
        out += "]\n";
        for (const auto& [name, value] : values) {
            AppendEscaped(out, name);
            out += '=';
            AppendEscaped(out, value);
            out += '\n';
        }
    }
    out += kTrailerLine;
    out += '\n';
    return out;
}

// On true, `settings` holds the whole file; on false it is empty. `problem` is written only on
// failure.
bool ParseSettings(std::string_view bytes, Settings& settings, std::string& problem) {
    settings.clear();
    int line_number = 0;
    auto fail = [&](std::string_view what) {
        problem = "line " + std::to_string(line_number) + ": " + std::string(what);
        settings.clear();
        return false;
    };

    // Points at the open section's values inside `settings`. Each new section line replaces it
    // straight after the insertion, before another value is stored.
    SectionValues* current = nullptr;
    bool ended = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        ++line_number;
        const std::size_t end = bytes.find('\n', pos);
        // Every line needs its newline, the end marker included, so a file ending in "#end" alone
        // is refused.
        if (end == std::string_view::npos) {
            return fail("unfinished last line (the file is cut short)");
        }
        const std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;

        // Checked before the line is looked at, so even a blank line after the marker fails.
        if (ended) {
            return fail("text after the end marker");
        }
        if (line_number == 1) {
            if (line != kHeaderLine) {
                return fail("not a settings file (no \"" + std::string(kHeaderLine) + "\" header)");
            }
            continue;
        }
        // A value line cannot pass for the marker, because it contains an '='.
        if (line == kTrailerLine) {
            ended = true;
            continue;
        }
        // A name that begins with '[' is written as \x5B, so a raw bracket here can only open a
        // section line.
        if (!line.empty() && line.front() == '[') {
            tk::Text section;
            if (line.size() < 2 || line.back() != ']' ||
                !Unescape(line.substr(1, line.size() - 2), section)) {
                return fail("malformed section line");
            }
            auto [it, inserted] = settings.try_emplace(std::move(section));
            if (!inserted) {
                return fail("section appears twice");
            }
            current = &it->second;
            continue;
        }
        // The first '=' is the separator, as the writer turns those inside texts into \x3D. A
        // second raw one falls into the value, where Unescape refuses it.
        const std::size_t equals = line.find('=');
        tk::Text name;
        tk::Text value;
        if (equals == std::string_view::npos || !Unescape(line.substr(0, equals), name) ||
            !Unescape(line.substr(equals + 1), value)) {
            return fail("malformed value line");
        }
        if (current == nullptr) {
            return fail("value outside any section");
        }
        // try_emplace keeps the first value of a repeated name, but the failure then clears
        // everything, so neither one wins.
        if (!current->try_emplace(std::move(name), std::move(value)).second) {
            return fail("value appears twice");
        }
    }
    // With no bytes the loop never ran and there is no line number to quote, so `fail` is not
    // used.
    if (line_number == 0) {
        problem = "the file is empty";
        return false;
    }
    // Catches a file cut exactly between two lines, which the newline check in the loop cannot
    // notice.
    if (!ended) {
        return fail("no end marker (the file is cut short)");
    }
    return true;
}

}  // namespace store
