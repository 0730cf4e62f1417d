/*
 * Checks the conversions between text and integers, the narrowing to 16 bits, the cut to 255
 * characters and the record of inserted texts in an exception. The accepted and rejected texts are
 * tables, each run through both StrToInt, which raises, and TryStrToInt, which returns a flag. The
 * remaining tests share no state and can run in any order.
 */
#include "sorvel/runtime/SysUtils.h"

#include <gtest/gtest.h>

using namespace Sorvel;

namespace {

struct Valid {
    const char* text;
    Integer value;
};

class StrToIntValid : public ::testing::TestWithParam<Valid> {};

TEST_P(StrToIntValid, Converts)
{
    const Valid& c = GetParam();
    EXPECT_EQ(StrToInt(c.text), c.value);
    // A start value that no row expects, so a call that returns true without storing its result
    // fails on the next check.
    Integer v = 12345;
    EXPECT_TRUE(TryStrToInt(c.text, v));
    EXPECT_EQ(v, c.value);
}

// The sign comes before the dollar, and 2^31 is in range only when negative: -$80000000 converts,
// while $80000000 is among the rejected texts.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntValid,
                         ::testing::Values(Valid{"0", 0}, Valid{"-5", -5}, Valid{"+7", 7}, Valid{"  12", 12},
                                           Valid{"$C", 12}, Valid{"$ff", 255}, Valid{"$fF", 255}, Valid{"-$A", -10},
                                           Valid{"+$10", 16}, Valid{"-0", 0}, Valid{"2147483647", 2147483647},
                                           Valid{"-2147483648", INT32_MIN}, Valid{"$7FFFFFFF", INT32_MAX},
                                           Valid{"-$80000000", INT32_MIN}, Valid{"007", 7},
                                           Valid{"$00000000000000001", 1}));

class StrToIntRejected : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntRejected, RaisesWithTheTextAsGiven)
{
    const String text = GetParam();
    try {
        StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
        EXPECT_STREQ(e.ClassName(), "EConvertError");
        ASSERT_EQ(e.Inserts().size(), 1u) << "where the text lies in the message";
        // The insert is a byte range of the message: for "5 " it starts at 1, after the opening
        // quote, and is 2 long. The empty text still needs an entry, of length 0.
        EXPECT_EQ(e.Message().substr(e.Inserts()[0].Start, e.Inserts()[0].Length), text);
    }
    Integer v = 99;
    EXPECT_FALSE(TryStrToInt(text, v));
    EXPECT_EQ(v, 99) << "a failed conversion leaves the value alone";
}

INSTANTIATE_TEST_SUITE_P(Forms, StrToIntRejected,
                         ::testing::Values("", "   ", "5 ", "1 2", "19x2", "$", "$G", "2147483648", "-2147483649",
                                           "\t5", "+", "-", "+-5", "$-5", "- 5", "0x10", "$80000000", "$FFFFFFFF",
                                           "-$80000001", "5\n", "\xd9\xa3"));

TEST(StrToInt, TextWithANulIsQuotedWhole)
{
    // The length is passed because a String built from the bare literal would end at the NUL.
    const String text("19\0"
                      "92",
                      5);
    try {
        StrToInt(text);
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
    }
}

TEST(Exception, FormatKeepsWhereEachTextWasInserted)
{
    // The lone % at the end is kept as text. The second insert starts at 8: 3 for "one" plus 5 for
    // " and ".
    const Exception e("%s and %s, 100%", {"one", "three"});
    EXPECT_EQ(e.Message(), "one and three, 100%");
    ASSERT_EQ(e.Inserts().size(), 2u);
    EXPECT_EQ(e.Inserts()[0].Start, 0u);
    EXPECT_EQ(e.Inserts()[0].Length, 3u);
    EXPECT_EQ(e.Inserts()[1].Start, 8u);
    EXPECT_EQ(e.Inserts()[1].Length, 5u);
    EXPECT_TRUE(Exception("plain").Inserts().empty());
}

TEST(StrToInt, LongDigitRunsDoNotOverflow)
{
    // A 64-bit accumulator would wrap around after about 19 digits without the early stop.
    EXPECT_THROW(StrToInt("1" + String(255, '0')), EConvertError);
    EXPECT_THROW(StrToInt("$1" + String(255, '0')), EConvertError);
    // Wrapped to 64 bits this would be 1, which a range check made only at the end would accept.
    EXPECT_THROW(StrToInt("18446744073709551617"), EConvertError);  // 2^64 + 1
    // Length alone is no reason to reject: leading zeros keep the value at 0.
    EXPECT_EQ(StrToInt(String(255, '0') + "7"), 7);
    EXPECT_EQ(StrToInt("-$" + String(255, '0') + "1"), -1);
}

TEST(IntToStr, PlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(1992), "1992");
    EXPECT_EQ(IntToStr(-5), "-5");
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntToStr(Smallint{-32768}), "-32768");  // widened with its sign
}

TEST(LowWord, KeepsLow16BitsAsSigned)
{
    // 70000 - 65536 = 4464; from 32768 up, bit 15 makes the result negative.
    EXPECT_EQ(LowWord(70000), 4464);
    EXPECT_EQ(LowWord(-1), -1);
    EXPECT_EQ(LowWord(65535), -1);
    EXPECT_EQ(LowWord(32768), -32768);
    EXPECT_EQ(LowWord(-5), -5);
    EXPECT_EQ(LowWord(StrToInt(IntToStr(Smallint{-5}))), -5);
}

}  // namespace

TEST(ShortText, KeepsAtMost255Characters)
{
    EXPECT_EQ(ShortText(String(300, 'a')), String(255, 'a'));
    EXPECT_EQ(ShortText("abc"), "abc");
    // Two-byte characters are counted as characters and never split.
    String Umlauts;
    // 256 characters are 512 bytes; keeping 255 leaves 510, whereas a cut at 255 bytes would split
    // the 128th.
    for (int i = 0; i < 256; ++i) Umlauts += "\xC3\xA4";
    EXPECT_EQ(ShortText(Umlauts).size(), 510u);
}
