/*
 * Checks the program's conversion to and from Windows-1250 against fixed examples and against the
 * machine's own converter. ReferenceEncoder wraps iconv or the Windows API behind the same two
 * methods, so the tests need not know which one they use. The encoder is compared with it over the
 * whole 16-bit plane, and the decoder is then checked by encoding its result again, so the
 * decoder's proof rests on the encoder's.
 */
#include "windows1250.h"

#include <QTest>

#ifdef Q_OS_UNIX
#include <iconv.h>
#else
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// An independent converter of the machine: the C library's on Unix, the system's on
// Windows. Returns no bytes for a character the code page cannot represent.
class ReferenceEncoder
{
public:
#ifdef Q_OS_UNIX
    // The byte order is named, so iconv expects no byte order mark and reads the two bytes just as
    // encode() lays them out.
    ReferenceEncoder() : m_iconv(iconv_open("WINDOWS-1250", "UTF-16LE")) {}
    ~ReferenceEncoder()
    {
        iconv_close(m_iconv);
    }
    bool isValid() const
    {
        // iconv_open() reports failure by this value, not by null.
        return m_iconv != iconv_t(-1);
    }

    QByteArray encode(char16_t c)
    {
        // Low byte first, as UTF-16LE wants: "š", U+0161, becomes 0x61, 0x01.
        char in[2] = {char(c & 0xFF), char(c >> 8)};
        char out[8];
        char *inPtr = in;
        char *outPtr = out;
        size_t inLeft = sizeof in;
        size_t outLeft = sizeof out;
        // A call without buffers puts the converter back in its initial state, so nothing carries
        // over from the character before.
        iconv(m_iconv, nullptr, nullptr, nullptr, nullptr);
        if (iconv(m_iconv, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1))
            return {};
        // iconv moves outPtr past what it wrote, so the difference is the number of bytes.
        return QByteArray(out, outPtr - out);
    }

private:
    iconv_t m_iconv;
#else
    bool isValid() const
    {
        return true;
    }

    // Windows maps the five bytes that the published table leaves unassigned to the C1
    // controls of the same number; the program leaves them out, as the table does.
    QByteArray encode(char16_t c)
    {
        if (c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98)
            return {};
        const wchar_t in = wchar_t(c);
        char out[8];
        BOOL usedDefault = FALSE;
        // The flag stops Windows from choosing a merely similar letter, and usedDefault tells when
        // it had to put in its substitute character. Either would otherwise pass for a real
        // mapping.
        const int n = WideCharToMultiByte(1250, WC_NO_BEST_FIT_CHARS, &in, 1, out, sizeof out,
                                          nullptr, &usedDefault);
        return n <= 0 || usedDefault ? QByteArray() : QByteArray(out, n);
    }
#endif
};

} // namespace

class TestWindows1250 : public QObject
{
    Q_OBJECT

private slots:
    void encodesCzech_data();
    void encodesCzech();
    void agreesWithTheSystemOverTheWholePlane();
    void decodesCzech_data();
    void decodesCzech();
    void decodesEveryByteItEncodes();
};

void TestWindows1250::encodesCzech_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("Beruška") << u"Beruška"_s << QByteArray("\x42\x65\x72\x75\x9A\x6B\x61");
    // The last letter is written as \x62 because "b" is itself a hex digit and would be read as
    // part of the escape before it.
    QTest::newRow("Šváb") << u"Šváb"_s << QByteArray("\x8A\x76\xE1\x62");
    QTest::newRow("ďŤňŮ") << u"ďŤňŮ"_s << QByteArray("\xEF\x8D\xF2\xD9");
    QTest::newRow("euro and dashes") << u"€–—„“"_s << QByteArray("\x80\x96\x97\x84\x93");
    QTest::newRow("outside the code page") << u"a中b"_s << QByteArray("a&#20013;b");
    QTest::newRow("Latin-1 not in it") << u"ñ"_s << QByteArray("&#241;");
    // The character is a surrogate pair in UTF-16 but must give one reference with its full
    // number, 0x1F41E = 128030.
    QTest::newRow("beyond the plane") << u"🐞"_s << QByteArray("&#128030;");
    // Half a pair is no character, so U+FFFD, 65533, stands in for it.
    QTest::newRow("lone surrogate") << QString(QChar(0xDC00)) << QByteArray("&#65533;");
    QTest::newRow("line end") << u"\r\n"_s << QByteArray("\r\n");
}

void TestWindows1250::encodesCzech()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1250(text), bytes);
}

void TestWindows1250::agreesWithTheSystemOverTheWholePlane()
{
    ReferenceEncoder reference;
    if (!reference.isValid())
        QSKIP("this system has no Windows-1250 converter");
    int mapped = 0;
    // The counter is wider than 16 bits: a char16_t would wrap from 0xFFFF to 0 and the loop would
    // not end.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const char16_t ch = char16_t(c);
        const QByteArray expected = reference.encode(ch);
        const QByteArray ours = toWindows1250(QStringView(&ch, 1));
        if (expected.isEmpty()) {
            // No bytes from the reference means the character is outside the code page, where the
            // program writes a decimal reference.
            QCOMPARE(ours, "&#" + QByteArray::number(uint(c)) + ';');
        } else {
            QCOMPARE(ours, expected);
            ++mapped;
        }
    }
    // Guards against a reference that maps too little: 251 characters must have gone through the
    // comparison of real bytes.
    QCOMPARE(mapped, 256 - 5);
}

void TestWindows1250::decodesCzech_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("Beruška") << QByteArray("\x42\x65\x72\x75\x9A\x6B\x61") << u"Beruška"_s;
    QTest::newRow("ďŤňŮ") << QByteArray("\xEF\x8D\xF2\xD9") << u"ďŤňŮ"_s;
    QTest::newRow("euro and dashes") << QByteArray("\x80\x96\x97\x84\x93") << u"€–—„“"_s;
    // The length is given because the array would otherwise end at the leading nul.
    QTest::newRow("nul and line end") << QByteArray("\0\r\n", 3) << u"\0\r\n"_s;
    QTest::newRow("unassigned bytes")
        << QByteArray("a\x81\x83\x88\x90\x98z") << u"a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz"_s;
}

void TestWindows1250::decodesCzech()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(fromWindows1250(bytes), text);
}

// The encoder agrees with the system, so decoding is right where it undoes encoding.
void TestWindows1250::decodesEveryByteItEncodes()
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = fromWindows1250(byte);
        QCOMPARE(text.size(), 1);
        const bool unassigned = b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
        // These five cannot make the round trip, as U+FFFD would encode to "&#65533;" and not to
        // the byte.
        if (unassigned)
            QCOMPARE(text, QString(QChar::ReplacementCharacter));
        else
            QCOMPARE(toWindows1250(text), byte);
    }
}

QTEST_GUILESS_MAIN(TestWindows1250)
#include "test_windows1250.moc"
