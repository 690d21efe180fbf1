// What the built orvanta.exe tells Windows about itself before it runs: the version and
// the maker that Explorer shows in its properties, the manifest that the loader reads
// (resource type 24, id 1), and the language of every resource. Built for Windows only;
// run there or under Wine.

#include "orvanta_version.h"

#include <QCoreApplication>
#include <QTest>
#include <QVersionNumber>
#include <QXmlStreamReader>

#include <windows.h>

#include <utility>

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

// The program file loaded as data, for reading its resources; null when it cannot be.
struct ProgramModule
{
    ProgramModule()
        : handle(LoadLibraryExW(programFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {}
    ~ProgramModule()
    {
        if (handle)
            FreeLibrary(handle);
    }
    ProgramModule(const ProgramModule &) = delete;
    ProgramModule &operator=(const ProgramModule &) = delete;
    HMODULE handle;
};

QByteArray manifest()
{
    const ProgramModule module;
    if (!module.handle)
        return {};
    HRSRC found = FindResourceW(module.handle, MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (!found)
        return {};
    const void *data = LockResource(LoadResource(module.handle, found));
    return QByteArray(static_cast<const char *>(data), SizeofResource(module.handle, found));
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

QString typeName(LPCWSTR type)
{
    if (!IS_INTRESOURCE(type))
        return QString::fromWCharArray(type);
    const std::pair<LPCWSTR, QString> known[] = {{RT_ICON, u"icon"_s},
                                                 {RT_GROUP_ICON, u"icon group"_s},
                                                 {RT_VERSION, u"version"_s},
                                                 {RT_MANIFEST, u"manifest"_s}};
    for (const auto &[id, name] : known) {
        if (type == id)
            return name;
    }
    return QString::number(quintptr(type));
}

// The resource walk's steps, which note each resource's kind and language in the list
// that `seen` points to.
BOOL CALLBACK noteLanguage(HMODULE, LPCWSTR type, LPCWSTR, WORD language, LONG_PTR seen)
{
    *reinterpret_cast<QStringList *>(seen)
        << typeName(type) + u" 0x"_s + QString::number(language, 16);
    return TRUE;
}

BOOL CALLBACK noteLanguagesOfName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR seen)
{
    EnumResourceLanguagesW(module, type, name, noteLanguage, seen);
    return TRUE;
}

BOOL CALLBACK noteLanguagesOfType(HMODULE module, LPWSTR type, LONG_PTR seen)
{
    EnumResourceNamesW(module, type, noteLanguagesOfName, seen);
    return TRUE;
}

// Every kind of resource in the program file, each with every language that one of its
// resources is in ("version 0x405"), sorted, without repeats.
QStringList resourceLanguages()
{
    const ProgramModule module;
    QStringList seen;
    if (module.handle)
        EnumResourceTypesW(module.handle, noteLanguagesOfType, LONG_PTR(&seen));
    seen.sort();
    seen.removeDuplicates();
    return seen;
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
    void everyResourceIsCzech();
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
    // Its Qt runs on nothing older, so the program claims nothing older.
    QTest::newRow("written for Windows 10 and 11 alone")
        << u"assembly/compatibility/application/supportedOS"_s
        << u"urn:schemas-microsoft-com:compatibility.v1"_s << u"Id"_s
        << QStringList{u"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"_s};
    QTest::newRow("per-monitor DPI awareness v2")
        << settings + u"dpiAwareness"_s
        << u"http://schemas.microsoft.com/SMI/2016/WindowsSettings"_s << QString()
        << QStringList{u"PerMonitorV2"_s};
    QTest::newRow("per-monitor DPI awareness on Windows 10 before 1703")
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

// Czech (0x405) throughout, as the version's texts are, so that no resource of the file
// is marked English.
void TestProgramResources::everyResourceIsCzech()
{
    QCOMPARE(resourceLanguages(), QStringList({u"icon 0x405"_s, u"icon group 0x405"_s,
                                               u"manifest 0x405"_s, u"version 0x405"_s}));
}

QTEST_GUILESS_MAIN(TestProgramResources)
#include "test_program_resources.moc"
