#include "TahomaChecks.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <utility>

// Tahoma looked for on a thread of its own before the application object is made, as selsort
// starts: the application made meanwhile serves the copies that thread made.
class TestFontsAhead : public QObject {
    Q_OBJECT

public:
    TestFontsAhead(QString cache, std::future<TahomaFiles> found)
        : m_cache(std::move(cache)), m_found(std::move(found)) {}

private Q_SLOTS:
    void servesWhatWasFoundAhead();

private:
    QString m_cache;
    std::future<TahomaFiles> m_found;
};

void TestFontsAhead::servesWhatWasFoundAhead() {
    if (!m_found.valid())
        QSKIP("Wine's Tahoma is not installed");
    QVERIFY(registerFonts(m_found));
    checkServedWithWindowsAscent();
    const QStringList files = fontconfigTahomaFiles();
    const QString copies = m_cache + QStringLiteral("/selsort/fonts/");
    if (!files.isEmpty() && !files.first().startsWith(copies))
        QSKIP("fontconfig itself has Tahoma");
    QCOMPARE(files, (QStringList{copies + "tahoma.ttf", copies + "tahomabd.ttf"}));
}

int main(int argc, char* argv[]) {
    QTemporaryDir cache;
    QTemporaryDir wine;
    // Before fontconfig starts: its own cache goes there too.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    std::future<TahomaFiles> found;
    for (const QString& folder : wineFontFolders()) {
        if (QFile::copy(folder + "/tahoma.ttf", wine.filePath("tahoma.ttf")) &&
            QFile::copy(folder + "/tahomabd.ttf", wine.filePath("tahomabd.ttf"))) {
            found = findTahomaAhead({wine.path()});
            break;
        }
    }
    QApplication application(argc, argv);
    TestFontsAhead test(cache.path(), std::move(found));
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontsahead.moc"
