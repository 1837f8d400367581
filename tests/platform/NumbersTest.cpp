// Numbers as text: fixed-width fields and the string-to-integer conversion.
#include "platform/Numbers.h"

#include <gtest/gtest.h>

namespace tarvelle {
namespace {

struct FixedCase {
    std::int64_t number;
    int width;
    const char* text;
};

// The width counts the minus sign, so -5 in 4 is "-005". A number that does not fit, sign
// included, fills the width with stars: 12345 in 4 and -100 in 3.
TEST(FormatFixed, PadsSignsAndOverflows) {
    const FixedCase cases[] = {
        {7, 4, "0007"}, {-5, 4, "-005"}, {12345, 4, "****"}, {0, 3, "000"},
        {-1, 3, "-01"}, {-100, 3, "***"}, {9999, 4, "9999"}, {1234567890123, 13, "1234567890123"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatFixed(c.number, c.width), c.text) << c.number << " in " << c.width;
}

// Leading spaces are accepted but trailing ones are not. "0x" and "$" mark hexadecimal, and a
// value beyond 64 bits is refused.
TEST(ParseInteger, AcceptsDecimalAndHexadecimalOnly) {
    EXPECT_EQ(parseInteger("42"), 42);
    EXPECT_EQ(parseInteger("-17"), -17);
    EXPECT_EQ(parseInteger("  8"), 8);
    EXPECT_EQ(parseInteger("0x1F"), 31);
    EXPECT_EQ(parseInteger("$10"), 16);
    EXPECT_FALSE(parseInteger(""));
    EXPECT_FALSE(parseInteger("-"));
    EXPECT_FALSE(parseInteger("12a"));
    EXPECT_FALSE(parseInteger("4 "));
    EXPECT_FALSE(parseInteger("99999999999999999999"));
}

// Hexadecimal above 0x7FFFFFFF wraps into the negative range: 0x8000000F is 2147483663 -
// 4294967296 = -2147483633. Decimal 4294967296 does not fit in 32 bits and is refused.
TEST(ParseInteger, ThirtyTwoBitHexadecimalIsSigned) {
    EXPECT_EQ(parseInteger32("0x8000000F"), -2147483633);
    EXPECT_EQ(parseInteger32("-2147483633"), -2147483633);
    EXPECT_FALSE(parseInteger32("4294967296"));
}

}  // namespace
}  // namespace tarvelle
