/*
 * Checks how a number is read from the start of a text: which characters are skipped, where
 * reading stops, and what comes out when there is no number or one outside the range of a double.
 * One table gives the values expected of readLeadingNumber, a second one tells whether
 * leadingNumberOf finds a number at all. The last test repeats a few readings under a locale with
 * a decimal comma, and cleanup undoes that change, which affects the whole process.
 */
#include "number_reading.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// Switches the C library to a locale whose decimal point is a comma; false when the
// machine has none.
bool setCommaLocale()
{
    // setlocale returns null and changes nothing when a name is not installed, so the next one is
    // tried. The decimal point is checked as well, because the name alone does not prove the
    // comma.
    for (const char *name : {"cs_CZ.UTF-8", "cs_CZ.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name) &&
            std::string_view(std::localeconv()->decimal_point) == ",")
            return true;
    }
    // A name may have been accepted without giving a comma, so the C locale is put back before
    // giving up.
    std::setlocale(LC_ALL, "C");
    return false;
}

} // namespace

class TestNumberReading : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void tellsWhetherANumberBegins_data();
    void tellsWhetherANumberBegins();
    void ignoresTheLocale();
    void cleanup();
};

void TestNumberReading::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    // The unit counts that decide whether a painted field carries units.
    QTest::newRow("start value") << u"0"_s << 0.0;
    QTest::newRow("empty") << u""_s << 0.0;
    QTest::newRow("five") << u"5"_s << 5.0;
    QTest::newRow("negative") << u"-3"_s << -3.0;
    QTest::newRow("letters") << u"abc"_s << 0.0;
    QTest::newRow("trailing letters") << u"3abc"_s << 3.0;
    QTest::newRow("leading space") << u" 5"_s << 5.0;
    // Blanks are skipped even between digits, so the two digits join to 12.
    QTest::newRow("space between digits") << u"1 2"_s << 12.0;
    QTest::newRow("decimal point") << u"0.5"_s << 0.5;
    QTest::newRow("comma stops one") << u"1,5"_s << 1.0;
    QTest::newRow("comma stops zero") << u"0,5"_s << 0.0;
    // Hexadecimal after &H: 1 × 16 + 15 = 31. The octal row below works alike with &O: 1 × 8 + 7 =
    // 15.
    QTest::newRow("hex") << u"&H1F"_s << 31.0;
    QTest::newRow("semicolon stops") << u"5;1"_s << 5.0;
    QTest::newRow("leading zero") << u"03"_s << 3.0;

    QTest::newRow("tabs and line feeds") << u"\t1\n0"_s << 10.0;
    // Unlike the tab and the line feed above, a carriage return ends the number.
    QTest::newRow("carriage return stops") << u"1\r0"_s << 1.0;
    QTest::newRow("blank after sign") << u"- 4"_s << -4.0;
    QTest::newRow("plus sign") << u"+7"_s << 7.0;
    QTest::newRow("two signs") << u"+-7"_s << 0.0;
    QTest::newRow("sign alone") << u"-"_s << 0.0;
    QTest::newRow("point alone") << u"."_s << 0.0;
    QTest::newRow("leading point") << u".25"_s << 0.25;
    QTest::newRow("trailing point") << u"4."_s << 4.0;
    QTest::newRow("second point stops") << u"1.2.3"_s << 1.2;
    QTest::newRow("lower-case hex") << u"&hff"_s << 255.0;
    QTest::newRow("hex stops at misfit") << u"&H1G"_s << 1.0;
    QTest::newRow("hex without digits") << u"&H"_s << 0.0;
    QTest::newRow("octal") << u"&O17"_s << 15.0;
    QTest::newRow("lower-case octal stops at 8") << u"&o78"_s << 7.0;
    QTest::newRow("ampersand alone") << u"&"_s << 0.0;
    QTest::newRow("ampersand digits") << u"&12"_s << 0.0;
    QTest::newRow("exponent") << u"1E3"_s << 1000.0;
    QTest::newRow("lower-case exponent") << u"2e2"_s << 200.0;
    QTest::newRow("negative exponent") << u"25E-1"_s << 2.5;
    QTest::newRow("exponent with plus") << u"1E+2"_s << 100.0;
    // An E with no digits after it is dropped and the 7 before it still counts.
    QTest::newRow("exponent without digits") << u"7E"_s << 7.0;
    QTest::newRow("exponent sign without digits") << u"7E-x"_s << 7.0;
    QTest::newRow("blanks inside exponent") << u"1 E 2"_s << 100.0;
    QTest::newRow("overflow") << u"9E999"_s << inf;
    QTest::newRow("negative overflow") << u"-9E999"_s << -inf;
    QTest::newRow("underflow") << u"1E-999"_s << 0.0;
    // The exponent is too long for an int itself, so it must not wrap round to a small or negative
    // one.
    QTest::newRow("huge exponent") << u"1E99999999999999999999"_s << inf;
    QTest::newRow("many digits") << QString(400, u'9') << inf;
    // The 1 stands at the 401st decimal place, far below the smallest double, so the result is 0.
    QTest::newRow("tiny fraction") << u"0."_s + QString(400, u'0') + u'1' << 0.0;
    // A zero stays zero whatever its exponent; it must not become infinite or NaN.
    QTest::newRow("zero with huge exponent") << u"0E999"_s << 0.0;
    QTest::newRow("non-ASCII digit") << u"٣"_s << 0.0;
}

void TestNumberReading::reads()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE allows finite doubles a tiny rounding difference, but infinities must match in
    // sign.
    QCOMPARE(readLeadingNumber(text), expected);
}

// A text that reads as 0 may be a 0 or no number at all; a world file's count tells them
// apart in its message.
void TestNumberReading::tellsWhetherANumberBegins_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");

    QTest::newRow("zero") << u"0"_s << true;
    QTest::newRow("negative") << u"-3"_s << true;
    QTest::newRow("blank before it") << u" 5"_s << true;
    QTest::newRow("leading point") << u".25"_s << true;
    // One digit after &H makes a number, even a 0; the bare prefix further down does not.
    QTest::newRow("hex zero") << u"&H0"_s << true;
    QTest::newRow("exponent without digits") << u"7E"_s << true;
    QTest::newRow("empty") << u""_s << false;
    QTest::newRow("word") << u"tři"_s << false;
    QTest::newRow("trailing digit") << u"x5"_s << false;
    QTest::newRow("sign alone") << u"-"_s << false;
    QTest::newRow("two signs") << u"+-7"_s << false;
    QTest::newRow("point alone") << u"."_s << false;
    QTest::newRow("hex without digits") << u"&H"_s << false;
    QTest::newRow("ampersand digits") << u"&12"_s << false;
    QTest::newRow("non-ASCII digit") << u"٣"_s << false;
}

void TestNumberReading::tellsWhetherANumberBegins()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(leadingNumberOf(text).has_value(), number);
}

void TestNumberReading::ignoresTheLocale()
{
    if (!setCommaLocale())
        QSKIP(
            "no locale with a decimal comma is installed (scripts/setup.sh generates cs_CZ.UTF-8)");
    // Qt keeps its default locale apart from the C library's, so both are switched; a reader that
    // used either would then take the comma as its decimal point.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QCOMPARE(QLocale().decimalPoint(), u","_s);
    QCOMPARE(readLeadingNumber(u"0.5"), 0.5);
    QCOMPARE(readLeadingNumber(u"1,5"), 1.0);
    QCOMPARE(readLeadingNumber(u"2.5E1"), 25.0);
}

void TestNumberReading::cleanup()
{
    // Qt Test calls this after each test and each row, also when a comparison has failed and left
    // the test early, so the comma locale cannot reach another test.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

// Nothing here needs a window, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestNumberReading)
#include "test_number_reading.moc"
