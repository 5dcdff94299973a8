// What the shell-open operation hands to the desktop, and the seam's
// double recording it.
#include "platform/Platform.h"
#include "platform/QtPlatform.h"
#include "platform/ShellOpen.h"
#include "support/FakePlatform.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

// Stands in for the desktop: records what it is asked to open.
class Desktop : public QObject
{
    Q_OBJECT

public:
    // Takes the four schemes over through QDesktopServices, so every URL opened with them reaches
    // open() instead of the real desktop.
    Desktop()
    {
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Gives the schemes back on destruction, so no handler is left pointing at this object once it
    // is gone.
    ~Desktop() override
    {
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // The URLs received, in order of arrival.
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }

private:
    const QStringList schemes = {u"file"_s, u"mailto"_s, u"http"_s, u"https"_s};
};

class TestShellOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void urlFor_data();
    void urlFor();
    void mailtoKeepsSubjectAndBody();
    void emptyTextOpensNothing_data();
    void emptyTextOpensNothing();
    void doubleRecordsTheText();
    void realSeamOpensOnlyWhatExists();
};

void TestShellOpen::urlFor_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QUrl>("expected");

    // The surrounding quotes are dropped, and the blank stays inside the path of the file URL.
    QTest::newRow("quoted path with blanks")
        << u"\"/opt/Vallora/Documenti_Allegati/Contratto firmato.pdf\""_s
        << QUrl::fromLocalFile(u"/opt/Vallora/Documenti_Allegati/Contratto firmato.pdf"_s);
    QTest::newRow("bare path") << u"/opt/Vallora/Archivio_Dipendenti.xls"_s
                               << QUrl::fromLocalFile(u"/opt/Vallora/Archivio_Dipendenti.xls"_s);
    // fromLocalFile keeps "#3" in the path rather than reading it as a fragment, so the expected
    // URL names the whole file.
    QTest::newRow("path with accents and a hash")
        << u"\"/opt/Vallora/Documenti_Allegati/Perizia n#3 città.pdf\""_s
        << QUrl::fromLocalFile(u"/opt/Vallora/Documenti_Allegati/Perizia n#3 città.pdf"_s);
    QTest::newRow("https") << u"https://www.example.it/prodotti"_s
                           << QUrl(u"https://www.example.it/prodotti"_s);
    QTest::newRow("quoted http") << u"\"http://example.it\""_s << QUrl(u"http://example.it"_s);
    // A text starting with www, in either case as the next row shows, gets http in front. The host
    // keeps its letters as typed.
    QTest::newRow("www gets http") << u"www.example.it"_s << QUrl(u"http://www.example.it"_s);
    QTest::newRow("upper-case WWW") << u"WWW.Example.it"_s << QUrl(u"http://WWW.Example.it"_s);
    QTest::newRow("mailto without extras")
        << u"\"mailto:info@example.it\""_s << QUrl(u"mailto:info@example.it"_s);
}

void TestShellOpen::urlFor()
{
    QFETCH(QString, command);
    QFETCH(QUrl, expected);
    const QUrl url = ShellOpen::urlFor(command);
    QVERIFY(url.isValid());
    QCOMPARE(url, expected);
}

void TestShellOpen::mailtoKeepsSubjectAndBody()
{
    const QString body = u"Salve, desidererei avere le seguenti informazioni sul software in oggetto:"_s;
    // The quoted mailto text carries a blank in the subject, and blanks and a colon in the body.
    const QUrl url = ShellOpen::urlFor(u"\"mailto:x@y.it?subject=Software Vallora&body="_s + body + u"\""_s);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), u"mailto"_s);
    QCOMPARE(url.path(), u"x@y.it"_s);
    const QUrlQuery query(url);
    // Reading the values back fully decoded must give the original texts, so encoding neither lost
    // nor altered them.
    QCOMPARE(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Software Vallora"_s);
    QCOMPARE(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), body);
    // What the desktop receives carries no raw blank.
    QVERIFY(!url.toEncoded().contains(' '));
}

void TestShellOpen::emptyTextOpensNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << u"   "_s;
    // Quotes with nothing inside leave an empty text, which gives an invalid URL just like the
    // empty and blank rows.
    QTest::newRow("empty quotes") << u"\"\""_s;
}

void TestShellOpen::emptyTextOpensNothing()
{
    QFETCH(QString, command);
    QVERIFY(!ShellOpen::urlFor(command).isValid());
}

void TestShellOpen::doubleRecordsTheText()
{
    {
        // While the fake lives it is the Platform instance, so TMisc::Open goes to it.
        FakePlatform fake;
        QCOMPARE(&Platform::instance(), static_cast<Platform *>(&fake));
        TMisc::Open(u"\"/tmp/a b.pdf\""_s);
        // The fake records the text as given, quotes included.
        QCOMPARE(fake.opened, QStringList{u"\"/tmp/a b.pdf\""_s});
    }
    // Gone with the double: the program's own seam is back.
    QVERIFY(dynamic_cast<FakePlatform *>(&Platform::instance()) == nullptr);
}

void TestShellOpen::realSeamOpensOnlyWhatExists()
{
    QTemporaryDir dir;
    const QString guide = dir.filePath(u"Guida.pdf"_s);
    QFile file(guide);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file only needs to exist, so it is left empty.
    file.close();

    // Must exist before the shell-open calls, so that each URL reaches its slot.
    Desktop desktop;
    QtPlatform platform;
    // A missing file opens nothing and says nothing.
    platform.shellOpen(u"\""_s + dir.filePath(u"Manca.pdf"_s) + u"\""_s);
    platform.shellOpen(QString());
    QVERIFY(desktop.opened.isEmpty());

    // These three are expected in opened in the same order, one entry each, with the www text
    // turned into http.
    platform.shellOpen(u"\""_s + guide + u"\""_s);
    platform.shellOpen(u"\"mailto:info@example.it?subject=Software Vallora\""_s);
    platform.shellOpen(u"www.example.it"_s);
    QCOMPARE(desktop.opened.size(), 3);
    QCOMPARE(desktop.opened.at(0), QUrl::fromLocalFile(guide));
    QCOMPARE(desktop.opened.at(1).scheme(), u"mailto"_s);
    QCOMPARE(desktop.opened.at(2), QUrl(u"http://www.example.it"_s));
}

QTEST_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
