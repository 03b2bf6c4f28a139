/*
 * Checks the menu of example programs against the catalogue, in English and in Russian, and the
 * signal sent when an entry is chosen. Each row loads its language before it builds the menu, then
 * compares the entries one by one with the catalogue. The loaded language outlasts a case, so
 * cleanup puts English back.
 */
#include "Catalogue.h"
#include "Language.h"
#include "editing/ExamplesMenu.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

class TestExamplesMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void entries_data();
    void entries();
    void chosen();
};

// Runs after a failed row too, so a Russian row cannot leave its language to the next case.
void TestExamplesMenu::cleanup() {
    language::load(language::Language::English);
}

void TestExamplesMenu::entries_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("menuTitle");
    QTest::addColumn<QString>("bubbleTitle");
    QTest::newRow("English") << int(language::Language::English) << "&Examples"
                             << "Bubble sort";
    QTest::newRow("Russian") << int(language::Language::Russian) << "&Примеры"
                             << "Сортировка пузырьком";
}

// One entry an example in the catalogue's order, in the language, its description as its tips.
void TestExamplesMenu::entries() {
    QFETCH(int, language);
    QFETCH(QString, menuTitle);
    QFETCH(QString, bubbleTitle);
    QVERIFY(language::load(static_cast<language::Language>(language)));
    ExamplesMenu menu;
    QCOMPARE(menu.title(), menuTitle);
    const QList<QAction*> actions = menu.actions();
    const auto all = examples::catalogue();
    QCOMPARE(actions.size(), static_cast<qsizetype>(all.size()));
    // Entries are matched by index, so a change of order fails as well as a wrong text.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const examples::Example& e = all[static_cast<std::size_t>(i)];
        QCOMPARE(actions[i]->objectName(), QStringLiteral("example_") + QLatin1String(e.name));
        QCOMPARE(actions[i]->text(), e.titleText());
        QCOMPARE(actions[i]->toolTip(), e.descriptionText());
        QCOMPARE(actions[i]->statusTip(), e.descriptionText());
        QVERIFY(actions[i]->isEnabled());
        // The comparison with titleText() would also pass if a title had no translation, so a
        // Russian entry must differ from the English title.
        if (language == int(language::Language::Russian))
            QVERIFY2(actions[i]->text() != QLatin1String(e.title), e.name);
    }
    // A title written out in the data checks the wording itself, apart from what the catalogue
    // returns.
    QCOMPARE(menu.findChild<QAction*>(QStringLiteral("example_bubble_sort"))->text(), bubbleTitle);
}

void TestExamplesMenu::chosen() {
    ExamplesMenu menu;
    QSignalSpy spy(&menu, &ExamplesMenu::chosen);
    menu.findChild<QAction*>(QStringLiteral("example_insertion_sort"))->trigger();
    QCOMPARE(spy.count(), 1);
    // The first argument of the first signal is the path of the example's file, which must exist
    // and be readable.
    const QString path = spy.at(0).at(0).toString();
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("insertion_sort.pas"));
    QVERIFY(QFileInfo(path).isReadable());
}

QTEST_MAIN(TestExamplesMenu)
#include "tst_examplesmenu.moc"
