/*
 * Installs the Czech translations once for the application and then checks that texts supplied by
 * Qt itself, on dialog buttons and in a text box's context menu, come out in Czech.
 */
#include "czech_translations.h"
#include "qt_czech_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestCzechTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void standardButtonsReadInCzech();
    void textBoxMenuReadsInCzech();
};

void TestCzechTexts::initTestCase()
{
    // A skip in initTestCase skips the tests after it too, so a machine without the translations
    // reports no failures.
    if (!qtCzechTranslationsInstalled())
        QSKIP("Qt's Czech translations are not installed (Debian: qt6-translations-l10n)");
    installCzechTranslations(*qApp);
}

void TestCzechTexts::standardButtonsReadInCzech()
{
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Close);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"Zrušit"_s);
    QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), u"Zavřít"_s);
}

void TestCzechTexts::textBoxMenuReadsInCzech()
{
    QLineEdit box(u"svet"_s);
    // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text().section(u'\t', 0, 0); // without the shortcut
    QVERIFY2(texts.contains(u"&Zpět"_s), qPrintable(texts.join(u" | "_s)));
    QVERIFY2(texts.contains(u"&Vložit"_s), qPrintable(texts.join(u" | "_s)));
}

QTEST_MAIN(TestCzechTexts)
#include "test_czech_texts.moc"
