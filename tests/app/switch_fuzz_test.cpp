// Many command lines through SaverMain on the scripted back end: random bytes decoded as the real
// back end decodes its arguments, invalid UTF-8, raw UTF-16 with lone surrogates, very long
// texts, and every case of the host's switches with and without tails. Each must run the show,
// open the dialog, or end at once without a window, as its first two characters say.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "saver_fixture.h"
#include "toolkit/command_line.h"
#include "toolkit/text.h"

namespace {

constexpr std::uint32_t kSeed = 20240607;
constexpr int kRandomByteCases = 2000;
constexpr int kRandomUnitCases = 1000;
constexpr std::size_t kLongText = 1 << 20;
// Past the splash, which lasts 20 pumps at this step, and a few steps into the show.
constexpr std::int64_t kStepUs = 100'000;
constexpr int kPumpLimit = 40;

enum class Outcome { Ended, Show, Dialog };

const char* Name(Outcome o) {
    return o == Outcome::Show ? "show" : o == Outcome::Dialog ? "dialog" : "ended";
}

// The rule, worked out apart from the program: the first two UTF-16 units are a slash and an s or
// a c in either case. The program upper-cases by Unicode's rules, under which the long s U+017F
// is an s as well.
Outcome Expected(const tk::Text& command) {
    if (command.size() < 2 || command[0] != u'/') {
        return Outcome::Ended;
    }
    switch (command[1]) {
        case u's':
        case u'S':
        case u'\u017F':
            return Outcome::Show;
        case u'c':
        case u'C':
            return Outcome::Dialog;
        default:
            return Outcome::Ended;
    }
}

// The command line that the real back end builds when the host starts the program with `args`.
tk::Text Joined(const std::vector<std::string>& args) {
    std::vector<std::string> owned = {"ssstarwick.scr"};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : owned) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return tk::JoinArguments(static_cast<int>(owned.size()), argv.data());
}

// For the failure message: the first units, with anything outside printable ASCII as \uXXXX.
std::string Printable(const tk::Text& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < 24; ++i) {
        const char16_t unit = text[i];
        if (unit >= 0x20 && unit < 0x7F) {
            out += static_cast<char>(unit);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(unit));
            out += hex;
        }
    }
    if (text.size() > 24) {
        out += "... (" + std::to_string(text.size()) + " units)";
    }
    return out;
}

std::vector<tk::Text> Cases() {
    std::mt19937 random(kSeed);
    auto byte = [&](int lo, int hi) {
        return static_cast<char>(std::uniform_int_distribution<int>(lo, hi)(random));
    };
    auto random_bytes = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) {
            s += byte(1, 255);  // an argument cannot hold a NUL
        }
        return s;
    };
    std::vector<tk::Text> cases;

    // Every case of the host's switches, with the tails a host or a user might add, as one
    // argument and as two.
    const std::vector<std::string> tails = {"",
                                            "X",
                                            "x",
                                            "s",
                                            ":1234",
                                            " 1234",
                                            " ",
                                            "\t",
                                            "/s",
                                            "\xff\xfe",
                                            "\xc3",
                                            "\xe3\x81",
                                            random_bytes(5),
                                            random_bytes(40),
                                            std::string(100'000, 'a'),
                                            random_bytes(64 * 1024)};
    for (const char* sw : {"/s", "/S", "/c", "/C", "/p", "/P", "/a", "/A"}) {
        for (const std::string& tail : tails) {
            cases.push_back(Joined({sw + tail}));
            if (!tail.empty()) {
                cases.push_back(Joined({sw, tail}));
            }
        }
    }

    // Near misses: the right letters in the wrong places, and characters that only look right.
    for (const char* text : {"", "/", "s", "-s", "\\s", " /s", "//s", "s/", "/ s", "/\xc5\xbf",
                             "/\xef\xbd\x93", "\xef\xbc\x8fs", "/\xcc\x81s", "/\xf0\x9f\x98\x80",
                             "/\xc3\x9f", "\xff/s", "/\xff", "/\xc3\x53", "/\xe3\x81\x43"}) {
        cases.push_back(Joined({text}));
    }
    cases.push_back(Joined({"", "/s"}));
    cases.push_back(Joined({"/", "s"}));

    // Random arguments, half of them starting with a slash so that the second byte is tried.
    for (int n = 0; n < kRandomByteCases; ++n) {
        std::vector<std::string> args(std::uniform_int_distribution<int>(0, 3)(random));
        for (std::string& arg : args) {
            arg = random_bytes(std::uniform_int_distribution<std::size_t>(0, 12)(random));
        }
        if (!args.empty() && !args[0].empty() && random() % 2 == 0) {
            args[0][0] = '/';
        }
        cases.push_back(Joined(args));
    }

    // Raw UTF-16, lone surrogates included, which no decoding would produce.
    const std::vector<char16_t> units = {u'/',
                                         u's',
                                         u'S',
                                         u'c',
                                         u'C',
                                         u'p',
                                         u'a',
                                         u' ',
                                         u'\u017F',
                                         u'\uFF0F',
                                         u'\uFF53',
                                         char16_t{0xD800},
                                         char16_t{0xDC00},
                                         u'\uFFFD',
                                         u'\u0000'};
    for (int n = 0; n < kRandomUnitCases; ++n) {
        tk::Text text(std::uniform_int_distribution<std::size_t>(0, 6)(random), u'\0');
        for (char16_t& unit : text) {
            unit = random() % 4 == 0 ? static_cast<char16_t>(random() & 0xFFFF)
                                     : units[std::uniform_int_distribution<std::size_t>(
                                           0, units.size() - 1)(random)];
        }
        cases.push_back(text);
    }

    // Very long texts.
    cases.push_back(u"/s" + tk::Text(kLongText, u'x'));
    cases.push_back(u"/C" + tk::Text(kLongText, char16_t{0xD800}));
    cases.push_back(tk::Text(kLongText, u's'));
    cases.push_back(Joined({random_bytes(kLongText)}));
    return cases;
}

class SwitchFuzzTest : public SaverTest {};

TEST_F(SwitchFuzzTest, EveryCommandLineRunsTheShowOpensTheDialogOrEndsAtOnce) {
    int seen[3] = {};
    for (const tk::Text& command : Cases()) {
        const Outcome expected = Expected(command);
        SCOPED_TRACE(Printable(command) + " -> " + Name(expected));
        tk::ResetForms();
        platform = tk::script::ScriptedBackend{};
        tk::SetPlatform(&platform);
        platform.SetStepUs(kStepUs);
        platform.StopAfterPumps(kPumpLimit);
        platform.SetCommandLine(command);

        const int status = Run();
        switch (expected) {
            case Outcome::Ended:
                EXPECT_EQ(status, 0);
                EXPECT_TRUE(platform.Log().empty());
                EXPECT_EQ(platform.Pumps(), 0);
                break;
            case Outcome::Show:
                EXPECT_EQ(status, tk::script::kStoppedByTest);
                EXPECT_TRUE(Logged("show Form1"));
                EXPECT_FALSE(Logged("load Form3"));
                break;
            case Outcome::Dialog:
                EXPECT_EQ(status, tk::script::kStoppedByTest);
                EXPECT_TRUE(Logged("show Form3"));
                EXPECT_FALSE(Logged("load Form1"));
                break;
        }
        ++seen[static_cast<int>(expected)];
        if (HasFailure()) {
            return;  // one case's story is enough
        }
    }
    // The generator must have reached all three outcomes, not only the easy one.
    EXPECT_GT(seen[static_cast<int>(Outcome::Show)], 40);
    EXPECT_GT(seen[static_cast<int>(Outcome::Dialog)], 40);
    EXPECT_GT(seen[static_cast<int>(Outcome::Ended)], 500);
}

}  // namespace
