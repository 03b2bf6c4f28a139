#include "TahomaChecks.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

// Wine's Tahoma, which fontconfig does not have, served from copies with the Windows ascent kept
// in the user's cache. Run one case a process (name:row), with the cache in a folder of the test's
// own: fonts added stay for the life of the process.
class TestFontCopies : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void copiesOnceAndServesThem();
    void keepsAGoodCopy();
    void replacesAStaleCopy_data();
    void replacesAStaleCopy();
    void addsFromMemoryWhereNoCopyCanBeKept_data();
    void addsFromMemoryWhereNoCopyCanBeKept();

private:
    QString copy(const char* name) const {
        return m_cache.path() + QStringLiteral("/selsort/fonts/") + QLatin1String(name);
    }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static qint64 seconds(const QString& path) {
        struct stat found {};
        return ::stat(QFile::encodeName(path).constData(), &found) == 0 ? found.st_mtim.tv_sec : -1;
    }
    static void setSeconds(const QString& path, qint64 value) {
        const struct timespec times[2] = {{value, 0}, {value, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    // Each original with the name of its copy.
    std::array<std::pair<QString, const char*>, 2> faces() const {
        return {std::pair{m_regular, "tahoma.ttf"}, std::pair{m_bold, "tahomabd.ttf"}};
    }
    void putCopy(const char* name, const QByteArray& bytes, qint64 time) const {
        QVERIFY(QDir().mkpath(m_cache.path() + "/selsort/fonts"));
        QFile file(copy(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        setSeconds(copy(name), time);
    }
    // Each copy is its original with the flag cleared, of the original's time.
    void checkCopies() const {
        for (const auto& [original, name] : faces()) {
            QCOMPARE(contents(copy(name)), withWindowsAscent(contents(original)));
            QCOMPARE(seconds(copy(name)), seconds(original));
        }
    }
    QTemporaryDir m_cache;
    QTemporaryDir m_wine;
    QString m_regular;
    QString m_bold;
};

void TestFontCopies::initTestCase() {
    QVERIFY(m_cache.isValid() && m_wine.isValid());
    // Before fontconfig starts: its own cache goes there too.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    if (!fontconfigTahomaFiles().isEmpty())
        QSKIP("fontconfig itself has Tahoma");
    for (const QString& folder : wineFontFolders()) {
        if (QFile::exists(folder + "/tahoma.ttf") && QFile::exists(folder + "/tahomabd.ttf")) {
            m_regular = m_wine.filePath("tahoma.ttf");
            m_bold = m_wine.filePath("tahomabd.ttf");
            QVERIFY(QFile::copy(folder + "/tahoma.ttf", m_regular));
            QVERIFY(QFile::copy(folder + "/tahomabd.ttf", m_bold));
            return;
        }
    }
    QSKIP("Wine's Tahoma is not installed");
}

void TestFontCopies::copiesOnceAndServesThem() {
    QVERIFY(registerFonts({m_wine.path()}));
    checkCopies();
    // From the folder, not from memory: fontconfig names the copies.
    QCOMPARE(fontconfigTahomaFiles(), (QStringList{copy("tahoma.ttf"), copy("tahomabd.ttf")}));
    checkServedWithWindowsAscent();
    // Nothing half made is left beside them.
    QCOMPARE(QDir(m_cache.path() + "/selsort").entryList(QDir::Files), QStringList());
}

void TestFontCopies::keepsAGoodCopy() {
    for (const auto& [original, name] : faces())
        putCopy(name, withWindowsAscent(contents(original)), seconds(original));
    const QByteArray kept = contents(copy("tahoma.ttf"));
    // The original's last byte changed, its size and time not: the copy stands for it, so the
    // original is not read again and the copy stays as it is.
    const qint64 time = seconds(m_regular);
    QFile original(m_regular);
    QVERIFY(original.open(QIODevice::ReadWrite));
    QVERIFY(original.seek(original.size() - 1));
    const char last = original.read(1).at(0);
    QVERIFY(original.seek(original.size() - 1));
    original.write(QByteArray(1, char(last ^ 1)));
    original.close();
    setSeconds(m_regular, time);
    QVERIFY(registerFonts({m_wine.path()}));
    QCOMPARE(contents(copy("tahoma.ttf")), kept);
    checkServedWithWindowsAscent();
}

void TestFontCopies::replacesAStaleCopy_data() {
    QTest::addColumn<bool>("sameSize");
    QTest::newRow("other size") << false;
    QTest::newRow("other time") << true;
}

void TestFontCopies::replacesAStaleCopy() {
    QFETCH(bool, sameSize);
    // The unpatched file an hour older, or a file of another size of the same time.
    for (const auto& [original, name] : faces())
        putCopy(name, sameSize ? contents(original) : QByteArray(100, 'x'),
                seconds(original) - (sameSize ? 3600 : 0));
    QVERIFY(registerFonts({m_wine.path()}));
    checkCopies();
    checkServedWithWindowsAscent();
}

void TestFontCopies::addsFromMemoryWhereNoCopyCanBeKept_data() {
    QTest::addColumn<QString>("inTheWay");
    // A file where the cache's folder would be made; a folder where a copy would go.
    QTest::newRow("no folder") << QStringLiteral("/selsort");
    QTest::newRow("no file") << QStringLiteral("/selsort/fonts/tahoma.ttf/");
}

void TestFontCopies::addsFromMemoryWhereNoCopyCanBeKept() {
    QFETCH(QString, inTheWay);
    const QString path = m_cache.path() + inTheWay;
    if (path.endsWith(u'/')) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(registerFonts({m_wine.path()}));
    checkServedWithWindowsAscent();
    // Nothing half made is left behind.
    QCOMPARE(QDir(m_cache.path() + "/selsort").entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestFontCopies)
#include "tst_fontcopies.moc"
