// Numbers as text: the string-to-integer conversion and fixed-width fields.
#include "platform/Numbers.h"

#include <cctype>
#include <limits>

namespace tarvelle {

namespace {

// A letter counts only when its value is below the base, so in base 10 'a' gives -1.
int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

// Parses digits of one base without sign; nullopt on no digits, stray characters or overflow.
std::optional<std::uint64_t> parseDigits(std::string_view text, int base, std::uint64_t limit) {
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        int d = digitValue(c, base);
        if (d < 0) return std::nullopt;
        // The test is made before multiplying so nothing wraps: value*base+d stays within limit
        // exactly when value <= (limit-d)/base; with limit 255, value 25 and d 6 give (255-6)/10 =
        // 24 and stop, while d 5 gives 25 and the value 255.
        if (value > (limit - static_cast<std::uint64_t>(d)) / static_cast<std::uint64_t>(base))
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    }
    return value;
}

std::optional<std::string_view> hexDigits(std::string_view text) {
    // At least one character must follow the prefix; "0x" alone is no hex and then fails as a
    // decimal at 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return text.substr(2);
    if (text.size() > 1 && text[0] == '$') return text.substr(1);
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> parseInteger(std::string_view text) {
    text = trimLeft(text);
    // Hexadecimal takes all 64 bits and no sign, so "0xFFFFFFFFFFFFFFFF" comes out as -1.
    if (auto hex = hexDigits(text)) {
        auto v = parseDigits(*hex, 16, std::numeric_limits<std::uint64_t>::max());
        if (!v) return std::nullopt;
        return static_cast<std::int64_t>(*v);
    }
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The limit is one higher for a minus sign, so "-9223372036854775808" parses; the negation is
    // done in unsigned arithmetic before the cast. Trailing blanks are not removed, so "12 " is no
    // number.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    auto v = parseDigits(text, 10, limit);
    if (!v) return std::nullopt;
    if (negative) return static_cast<std::int64_t>(0 - *v);
    return static_cast<std::int64_t>(*v);
}

std::optional<std::int32_t> parseInteger32(std::string_view text) {
    std::string_view body = trimLeft(text);
    if (auto hex = hexDigits(body)) {
        // Eight hex digits at most in value: "0xFFFFFFFF" gives -1, "0x100000000" is no number.
        auto v = parseDigits(*hex, 16, 0xFFFFFFFFu);
        if (!v) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*v));
    }
    // Decimal goes through the 64-bit parse and is then range-checked, so "2147483648" is no
    // number.
    auto v = parseInteger(body);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() ||
        *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::string formatFixed(std::int64_t number, int width) {
    if (width <= 0) return {};
    const bool negative = number < 0;
    // The magnitude is taken in unsigned arithmetic, so the smallest int64 value does not
    // overflow.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(number)
                                       : static_cast<std::uint64_t>(number);
    std::string digits = std::to_string(magnitude);
    const int room = width - (negative ? 1 : 0);
    // The sign takes one of the places: formatFixed(-42, 5) gives "-0042", formatFixed(123456, 4)
    // gives "****" and formatFixed(-5, 1) gives "*".
    if (static_cast<int>(digits.size()) > room) return std::string(static_cast<size_t>(width), '*');
    std::string out;
    if (negative) out += '-';
    out.append(static_cast<size_t>(room) - digits.size(), '0');
    out += digits;
    return out;
}

// Only spaces are removed, not tabs.
std::string_view trimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view trimLeft(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

std::string_view trim(std::string_view text) { return trimLeft(trimRight(text)); }

// Bytes compare one by one after tolower, so texts of different length never match.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string toLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Empty text is no digits, and a sign or blank makes it false.
bool isDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace tarvelle
