/*
 * Checks the numeric and text helpers on their edge cases: rounding, floor, random numbers, and
 * UTF-8 conversion. The random tests share one global generator, so each sets its own seed or
 * source before drawing.
 */
#include "toolkit/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "toolkit/random.h"
#include "toolkit/text.h"

namespace {

// A tie goes to the even neighbour, so 100.5 gives 100 while 101.5 gives 102. The same holds below
// zero: -32767.5 gives -32768.
TEST(ToCounter, RoundsToNearestWithTiesToEven) {
    struct Case {
        double in;
        tk::Counter out;
    };
    const Case cases[] = {
        {100.5, 100},
        {101.5, 102},
        {-100.5, -100},
        {-101.5, -102},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {-0.5, 0},
        {4252.5, 4252},
        {12472.5, 12472},
        {7972.5, 7972},
        {32767.0, 32767},
        {32767.4, 32767},
        {-32768.0, -32768},
        {-32768.5, -32768},
        {-32767.5, -32768},
        // Past the 16-bit edges the arithmetic goes on as with enough bits.
        {32767.5, 32768},
        {32768.0, 32768},
        {57600.0, 57600},
        {-32769.0, -32769},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tk::ToCounter(c.in), c.out) << c.in;
    }
}

TEST(ToCounter, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(tk::ToCounter(1e300), std::numeric_limits<tk::Counter>::max());
    EXPECT_EQ(tk::ToCounter(-1e300), std::numeric_limits<tk::Counter>::min());
    EXPECT_EQ(tk::ToCounter(std::numeric_limits<double>::infinity()),
              std::numeric_limits<tk::Counter>::max());
    // NaN is neither above nor below a limit, so it has a result of its own, 0.
    EXPECT_EQ(tk::ToCounter(std::nan("")), 0);
}

TEST(IntPart, IsFloor) {
    EXPECT_EQ(tk::IntPart(2.99999f), 2.0f);
    EXPECT_EQ(tk::IntPart(-0.5f), -1.0f);
    EXPECT_EQ(tk::IntPart(3.0f), 3.0f);
}

TEST(Rnd, StaysBelowOneAndCoversTheRange) {
    tk::Randomize(12345);
    float lowest = 1, highest = 0;
    int draws[3] = {0, 0, 0};
    for (int i = 0; i < 1'000'000; ++i) {
        const float r = tk::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        // The ASSERT_LT above keeps this index within 0 to 2.
        ++draws[static_cast<int>(tk::IntPart(r * 3.0f))];
    }
    EXPECT_LT(lowest, 1e-4f);
    EXPECT_GT(highest, 1.0f - 1e-4f);
    for (int n : draws) {
        // The spread of such a count is about 471, so 3,000 is over six times that and an even
        // generator stays well inside.
        EXPECT_NEAR(n, 333'333, 3'000);
    }
}

TEST(Rnd, TheLargestValueTimesThreeStaysBelowThree) {
    // This is 1 - 2^-24. Its triple rounds to the float just below 3, so the floor is 2 and a draw
    // from 1 to 3 never gives 4.
    const float largest = std::nextafter(1.0f, 0.0f);
    tk::SetRandomSource([&] { return largest; });
    EXPECT_EQ(tk::IntPart(tk::Rnd() * 3.0f) + 1.0f, 3.0f);
    // The source refers to a local variable, so it must be gone before the test ends.
    tk::SetRandomSource({});
}

TEST(Rnd, SameSeedSameSequence) {
    tk::Randomize(7);
    const float a = tk::Rnd(), b = tk::Rnd();
    tk::Randomize(7);
    EXPECT_EQ(tk::Rnd(), a);
    EXPECT_EQ(tk::Rnd(), b);
}

TEST(Text, LeftAndUCase) {
    EXPECT_EQ(tk::Left(u"/c:1234", 2), u"/c");
    EXPECT_EQ(tk::Left(u"/", 2), u"/");
    EXPECT_EQ(tk::Left(u"", 2), u"");
    EXPECT_EQ(tk::UCase(u"/s"), u"/S");
    EXPECT_EQ(tk::UCase(u"ａ"), u"Ａ");
}

TEST(Text, Utf8RoundTripAndDamage) {
    const tk::Text japanese = u"小倉　理香（おぐら　りか）";
    EXPECT_EQ(tk::FromUtf8(tk::ToUtf8(japanese)), japanese);
    // The byte 0xFF never occurs in UTF-8. It turns into one replacement character and the text
    // after it is kept.
    EXPECT_EQ(tk::FromUtf8("\xff/S"), u"\uFFFD/S");
}

}  // namespace
