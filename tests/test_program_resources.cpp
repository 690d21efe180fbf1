// What the built orvanta.exe tells Windows about itself before it runs: the version and
// the maker that Explorer shows in its properties, and the manifest that the loader
// reads (resource type 24, id 1). Built for Windows only; run there or under Wine.

#include "orvanta_version.h"

#include <QCoreApplication>
#include <QTest>
#include <QVersionNumber>
#include <QXmlStreamReader>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

std::wstring programFile()
{
    return (QCoreApplication::applicationDirPath() + u"/orvanta.exe"_s).toStdWString();
}

// The program file's version resource, empty when it has none.
QByteArray versionInfo()
{
    const std::wstring exe = programFile();
    DWORD unused = 0;
    QByteArray info(qsizetype(GetFileVersionInfoSizeW(exe.c_str(), &unused)), 0);
    if (info.isEmpty() || !GetFileVersionInfoW(exe.c_str(), 0, DWORD(info.size()), info.data()))
        return {};
    return info;
}

// One text of the version resource's Czech block, as Explorer reads it.
QString versionText(QByteArray &info, const QString &key)
{
    const std::wstring path = (u"\\StringFileInfo\\040504E2\\"_s + key).toStdWString();
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length))
        return u"(none)"_s;
    return QString::fromWCharArray(static_cast<const wchar_t *>(value));
}

QByteArray manifest()
{
    HMODULE module = LoadLibraryExW(programFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return {};
    QByteArray text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        const void *data = LockResource(LoadResource(module, found));
        text = QByteArray(static_cast<const char *>(data), SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

// Every value that the manifest gives an element at the path (local names from the
// root) in the namespace: an attribute's, or the element's text when no attribute is
// named.
QStringList manifestValues(const QByteArray &text, const QString &path, const QString &space,
                           const QString &attribute)
{
    QStringList values;
    QStringList at;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            at.removeLast();
        if (!reader.isStartElement())
            continue;
        at << reader.name().toString();
        if (at.join(u'/') != path || reader.namespaceUri() != space)
            continue;
        if (attribute.isEmpty()) {
            values << reader.readElementText(); // and its end
            at.removeLast();
        } else {
            values << reader.attributes().value(attribute).toString();
        }
    }
    return reader.hasError() ? QStringList{reader.errorString()} : values;
}

} // namespace

class TestProgramResources : public QObject
{
    Q_OBJECT

private slots:
    void programFileCarriesTheProjectVersion();
    void programFileNamesItsMaker_data();
    void programFileNamesItsMaker();
    void manifestDeclaresHowWindowsTreatsTheProgram_data();
    void manifestDeclaresHowWindowsTreatsTheProgram();
};

// What Explorer shows in the file's properties: the version the build was configured with.
void TestProgramResources::programFileCarriesTheProjectVersion()
{
    QByteArray info = versionInfo();
    QVERIFY(!info.isEmpty());
    QCOMPARE(versionText(info, u"ProductVersion"_s), QStringLiteral(ORVANTA_VERSION));
    void *value = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(info.data(), L"\\", &value, &length));
    const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(value);
    const QVersionNumber numbers(HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                                 HIWORD(fixed->dwFileVersionLS));
    QCOMPARE(numbers.normalized(), QVersionNumber::fromString(QStringLiteral(ORVANTA_VERSION)));
}

// The maker as the window's credits name it.
void TestProgramResources::programFileNamesItsMaker_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("company") << u"CompanyName"_s << u"Orvanta"_s;
    QTest::newRow("copyright") << u"LegalCopyright"_s << u"© 2026 Orvanta"_s;
}

void TestProgramResources::programFileNamesItsMaker()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QByteArray info = versionInfo();
    QVERIFY(!info.isEmpty());
    QCOMPARE(versionText(info, key), expected);
}

void TestProgramResources::manifestDeclaresHowWindowsTreatsTheProgram_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("space");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QStringList>("expected");
    const QString settings = u"assembly/application/windowsSettings/"_s;
    QTest::newRow("runs as the user who starts it")
        << u"assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel"_s
        << u"urn:schemas-microsoft-com:asm.v3"_s << u"level"_s << QStringList{u"asInvoker"_s};
    QTest::newRow("written for Windows 7, 8, 8.1, 10 and 11")
        << u"assembly/compatibility/application/supportedOS"_s
        << u"urn:schemas-microsoft-com:compatibility.v1"_s << u"Id"_s
        << QStringList{u"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"_s,
                       u"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"_s,
                       u"{1f676c76-80e1-4239-95bb-83d0f6d0da78}"_s,
                       u"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"_s};
    QTest::newRow("per-monitor DPI awareness v2")
        << settings + u"dpiAwareness"_s
        << u"http://schemas.microsoft.com/SMI/2016/WindowsSettings"_s << QString()
        << QStringList{u"PerMonitorV2"_s};
    QTest::newRow("per-monitor DPI awareness before Windows 10")
        << settings + u"dpiAware"_s << u"http://schemas.microsoft.com/SMI/2005/WindowsSettings"_s
        << QString() << QStringList{u"true/pm"_s};
    QTest::newRow("long paths") << settings + u"longPathAware"_s
                                << u"http://schemas.microsoft.com/SMI/2016/WindowsSettings"_s
                                << QString() << QStringList{u"true"_s};
}

void TestProgramResources::manifestDeclaresHowWindowsTreatsTheProgram()
{
    QFETCH(QString, path);
    QFETCH(QString, space);
    QFETCH(QString, attribute);
    QFETCH(QStringList, expected);
    const QByteArray text = manifest();
    QVERIFY(!text.isEmpty());
    QCOMPARE(manifestValues(text, path, space, attribute), expected);
}

QTEST_GUILESS_MAIN(TestProgramResources)
#include "test_program_resources.moc"
