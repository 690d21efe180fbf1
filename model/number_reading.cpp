/*
 * Reads a number off the front of a text through a cursor that steps over blanks. The first
 * character decides the path: "&" leads to hexadecimal or octal digits, anything else to the
 * decimal form, which is gathered into a DecimalText and then converted by std::from_chars. Where
 * no number begins, the readers return an empty optional, which readLeadingNumber turns into 0.
 */
#include "number_reading.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace {

// Walks the text while skipping the blanks that the reading ignores.
class BlankSkippingCursor
{
public:
    explicit BlankSkippingCursor(QStringView text) : m_text(text) { skipBlanks(); }

    // The 0 at the end matches no digit, sign or letter, so callers need no separate end test.
    [[nodiscard]] char16_t peek() const
    {
        return m_pos < m_text.size() ? m_text[m_pos].unicode() : 0;
    }
    // Callers advance only after peek() has matched a character, which keeps m_pos within the
    // text.
    void advance()
    {
        ++m_pos;
        skipBlanks();
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos].unicode()))
            ++m_pos;
    }
    static bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    QStringView m_text;
    qsizetype m_pos = 0;
};

bool isDecimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(char16_t c)
{
    if (isDecimalDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    // Above both radixes in use, so any other character ends the loop in readRadixDigits.
    return 99;
}

// Stops at the first digit the radix lacks: "&O178" gives 1 * 8 + 7 = 15 and leaves the 8. Summing
// in a double means that a long run of digits loses precision instead of wrapping round.
std::optional<double> readRadixDigits(BlankSkippingCursor &cursor, int radix)
{
    if (digitValue(cursor.peek()) >= radix)
        return std::nullopt;
    double value = 0;
    for (int digit = digitValue(cursor.peek()); digit < radix; digit = digitValue(cursor.peek())) {
        value = value * radix + digit;
        cursor.advance();
    }
    return value;
}

std::optional<double> readPrefixedNumber(BlankSkippingCursor &cursor)
{
    cursor.advance(); // the "&"
    const char16_t kind = cursor.peek();
    if (kind != u'H' && kind != u'h' && kind != u'O' && kind != u'o')
        return std::nullopt;
    cursor.advance();
    return readRadixDigits(cursor, kind == u'H' || kind == u'h' ? 16 : 8);
}

// The decimal form, gathered into plain ASCII so that the conversion is exact and
// knows no locale.
struct DecimalText
{
    std::string mantissa; // digits and at most one '.', without sign
    bool negative = false;
    long long exponent = 0;      // saturates far beyond any double's range
    long long integerDigits = 0; // significant digits before the point
    long long leadingFractionZeros = 0;
    bool hasDigits = false;
};

// Leading zeros count towards neither side's significant digits: "0120.5" has integerDigits 3,
// "0.0012" has leadingFractionZeros 2. convert() needs these counts only when the value is out of
// range.
void readMantissa(BlankSkippingCursor &cursor, DecimalText &number)
{
    bool seenPoint = false;
    bool seenNonZero = false;
    for (;;) {
        const char16_t c = cursor.peek();
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (isDecimalDigit(c)) {
            // A lone "." also enters the mantissa, so this flag, not the mantissa's length, tells
            // whether there is a number.
            number.hasDigits = true;
            seenNonZero = seenNonZero || c != u'0';
            if (!seenPoint && seenNonZero)
                ++number.integerDigits;
            if (seenPoint && !seenNonZero)
                ++number.leadingFractionZeros;
        } else {
            return;
        }
        number.mantissa += char(c);
        cursor.advance();
    }
}

// An "E" only belongs to the number when digits follow it; otherwise reading stops
// before it. Nothing is read after the exponent, so the cursor is a copy.
void readExponent(BlankSkippingCursor cursor, DecimalText &number)
{
    if (cursor.peek() != u'E' && cursor.peek() != u'e')
        return;
    cursor.advance();
    bool negative = false;
    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        negative = cursor.peek() == u'-';
        cursor.advance();
    }
    if (!isDecimalDigit(cursor.peek()))
        return;
    // Capping at every digit keeps the next step, at most ten times this plus 9, well inside long
    // long.
    constexpr long long saturation = 1'000'000'000;
    long long exponent = 0;
    for (; isDecimalDigit(cursor.peek()); cursor.advance())
        exponent = std::min(saturation, exponent * 10 + (cursor.peek() - u'0'));
    number.exponent = negative ? -exponent : exponent;
}

double convert(const DecimalText &number)
{
    const std::string text = number.mantissa + 'e' + std::to_string(number.exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value untouched here and does not say which way it went out of range, so
    // the place of the first significant digit decides. "1e400" gives 400 + 1 = 401, hence
    // infinity; "0.001e-400" gives -400 - 2 = -402, hence zero.
    if (error == std::errc::result_out_of_range) {
        const long long magnitude =
            number.exponent +
            (number.integerDigits > 0 ? number.integerDigits : -number.leadingFractionZeros);
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -value : value;
}

std::optional<double> readDecimalNumber(BlankSkippingCursor &cursor)
{
    DecimalText number;
    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        number.negative = cursor.peek() == u'-';
        cursor.advance();
    }
    readMantissa(cursor, number);
    if (!number.hasDigits)
        return std::nullopt;
    readExponent(cursor, number);
    return convert(number);
}

} // namespace

std::optional<double> leadingNumberOf(QStringView text)
{
    BlankSkippingCursor cursor(text);
    if (cursor.peek() == u'&')
        return readPrefixedNumber(cursor);
    return readDecimalNumber(cursor);
}

double readLeadingNumber(QStringView text)
{
    return leadingNumberOf(text).value_or(0);
}
