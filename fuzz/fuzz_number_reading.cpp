// Any text: the lenient number reading never crashes and agrees with a second reading
// that first cuts the text down to its number and then converts it.

#include "fuzz_check.h"
#include "number_reading.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

double readDigits(const std::string &text, int radix)
{
    long double value = 0;
    for (char c : text) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : std::isxdigit(static_cast<unsigned char>(c))
                              ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                              : radix;
        if (digit >= radix)
            break;
        value = value * radix + digit;
    }
    return double(value);
}

std::string withoutBlanks(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    return text;
}

// The number of a text without blanks.
double simpleReading(const std::string &text)
{
    if (text.starts_with('&')) {
        const char kind =
            text.size() > 1 ? char(std::toupper(static_cast<unsigned char>(text[1]))) : 0;
        return kind == 'H'   ? readDigits(text.substr(2), 16)
               : kind == 'O' ? readDigits(text.substr(2), 8)
                             : 0;
    }
    static const std::regex number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    std::smatch match;
    if (!std::regex_search(text, match, number))
        return 0;
    std::string found = match.str();
    if (found.starts_with('+'))
        found.erase(0, 1);
    double value = 0;
    const auto result = std::from_chars(found.data(), found.data() + found.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = std::strtod(found.c_str(), nullptr); // infinity or zero, in the C locale
    return value;
}

bool agree(double ours, double reference, bool prefixed)
{
    if (ours == reference)
        return true;
    // Long digit runs after "&H" or "&O" round step by step in one reading and once in
    // the other.
    return prefixed && std::isfinite(reference) &&
           std::abs(ours - reference) <= 1e-15 * std::abs(reference);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1024)
        return 0; // the regular expression recurses per character
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const double ours = readLeadingNumber(text);
    const std::string stripped = withoutBlanks(text.toStdString());
    const double reference = simpleReading(stripped);
    FUZZ_CHECK(agree(ours, reference, stripped.starts_with('&')), "\"%s\": %.17g, not %.17g",
               stripped.c_str(), ours, reference);
    return 0;
}
