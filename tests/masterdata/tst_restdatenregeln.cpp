// What the personal-data window's fields accept: the qualification list, the photo's name and
// the e-mail address.

#include "masterdata/Rasterregeln.h"
#include "masterdata/Restdatenregeln.h"

#include <QtTest>

using namespace Restdatenregeln;

// The rules are plain functions on strings, so the tests call them directly and need no window,
// year or dialog.
class TestRestdatenregeln : public QObject
{
    Q_OBJECT

private slots:
    void qualificationBracketsMustBeClosed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("D, M(5-6), E") << "D, M(5-6), E" << false;
        QTest::newRow("M(5-6") << "M(5-6" << true;
        // Two brackets open and one closes, so one correct pair does not make up for the open one.
        QTest::newRow("M(5-6)(7") << "M(5-6)(7" << true;
        // A closing bracket without an opening one is accepted: the rule refuses only what stays
        // open.
        QTest::newRow("M5-6)") << "M5-6)" << false;
    }
    void qualificationBracketsMustBeClosed()
    {
        QFETCH(QString, text);
        QFETCH(bool, abgelehnt);
        const Urteil u = KlammernPruefen(text);
        QCOMPARE(u.ablehnen, abgelehnt);
        // The message is compared only for refused texts.
        if (abgelehnt)
            QCOMPARE(u.meldung.text, QStringLiteral("Die Klammern sind nicht geschlossen!\rBeispiel: M(5-6). Soll "
                                                    "heißen, unterrichtet Mathematik fachfremd an Klassenstufen 5 und "
                                                    "6."));
        // Blanks go everywhere, also the ones after the commas.
        QCOMPARE(OhneBlanks(QStringLiteral("D, M(5-6), E")), QStringLiteral("D,M(5-6),E"));
    }

    // The second argument is a list line, abbreviation and name parted by a tab. Only the trimmed
    // part before the tab is appended. An empty list gets no leading comma, and " D " is trimmed
    // before the comma follows.
    void subjectsAreAppendedWithACommaBetween()
    {
        QCOMPARE(FachAnhaengen(QString(), QStringLiteral("M   \tMathematik")), QStringLiteral("M"));
        QCOMPARE(FachAnhaengen(QStringLiteral(" D "), QStringLiteral("M   \tMathematik")), QStringLiteral("D,M"));
    }

    void photoIsOnlyItsBaseName_data()
    {
        QTest::addColumn<QString>("bemerkungen");
        QTest::addColumn<QString>("name");
        QTest::newRow("foto.jpg") << "foto.jpg  "
                                  << "foto.jpg";
        // The extension is recognised in either case, and the name keeps its spelling.
        QTest::newRow("upper-case extension") << "foto.JPG"
                                              << "foto.JPG";
        QTest::newRow("png") << "bild.png"
                             << "bild.png";
        // Only the part after the last separator counts, so the remarks cannot lead to another
        // folder.
        QTest::newRow("a folder above") << "../../etc/x.jpg"
                                        << "x.jpg";
        // The backslash separates folders too, whatever platform the test runs on.
        QTest::newRow("a Windows path") << "C:\\Bilder\\y.jpg"
                                        << "y.jpg";
        // A remark without an image extension names no photo, and the result is empty.
        QTest::newRow("a remark") << "kommt im Mai"
                                  << "";
        QTest::newRow("a text file") << "liste.txt"
                                     << "";
    }
    void photoIsOnlyItsBaseName()
    {
        QFETCH(QString, bemerkungen);
        QFETCH(QString, name);
        QCOMPARE(Fotoname(bemerkungen), name);
    }

    void photoNameMustFitTheRemarks()
    {
        QVERIFY(!FotonamePruefen(QStringLiteral("abcdefghijklmnopqrst.jpg")).ablehnen); // 24
        // One letter more gives 21 + 4 = 25 characters, the first length refused.
        const Urteil u = FotonamePruefen(QStringLiteral("abcdefghijklmnopqrstu.jpg"));
        QVERIFY(u.ablehnen);
        QVERIFY(
            u.meldung.text.startsWith(QStringLiteral("Der Name der Bilddatei abcdefghijklmnopqrstu.jpg ist zu lang!")));
        // Nine characters would fit, so the refusal here comes from the extension.
        QVERIFY(FotonamePruefen(QStringLiteral("notiz.txt")).ablehnen);
    }

    void mailAddressMustBePlausible_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("plausibel");
        QTest::newRow("plain") << "anna.mueller@schule.de" << true;
        // Letters outside ASCII are allowed in the domain.
        QTest::newRow("umlaut domain") << "anna@müller.de" << true;
        QTest::newRow("blank") << "anna mueller@schule.de" << false;
        QTest::newRow("quote") << "anna\"@schule.de" << false;
        QTest::newRow("single quote") << "anna'&calc@schule.de" << false;
        QTest::newRow("two @") << "a@b@schule.de" << false;
        QTest::newRow("no @") << "schule.de" << false;
        QTest::newRow("nothing before @") << "@schule.de" << false;
        QTest::newRow("control character") << QStringLiteral("anna@schule.de\x01") << false;
        QTest::newRow("angle bracket") << "<anna@schule.de>" << false;
    }
    void mailAddressMustBePlausible()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, plausibel);
        QCOMPARE(EMailPlausibel(adresse), plausibel);
        // The check with a message must agree with the plain yes or no for the same address.
        QCOMPARE(EMailPruefen(adresse).ablehnen, !plausibel);
    }

    void mailUrlIsPercentEncoded()
    {
        // The outer blanks go, and ü becomes its UTF-8 bytes C3 BC. The characters +, ? and = are
        // encoded as %2B, %3F and %3D, so "?subject=" stays part of the address and starts no mail
        // header. The @ remains as it is.
        QCOMPARE(MailUrl(QStringLiteral(" anna.müller+x?subject=y@schule.de ")).toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:anna.m%C3%BCller%2Bx%3Fsubject%3Dy@schule.de"));
        QCOMPARE(MailUrl(QStringLiteral("a@b.de")).scheme(), QStringLiteral("mailto"));
    }
};

// No widgets are involved, so a core application is enough.
QTEST_GUILESS_MAIN(TestRestdatenregeln)
#include "tst_restdatenregeln.moc"
