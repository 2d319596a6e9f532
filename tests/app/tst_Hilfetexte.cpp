// The help file the program ships (app/QtlHilfe.hlp): a topic for every topic number the
// sources open, each with a title and a text of substance, links only to topics that exist, a
// contents topic that links them all; and a window's help button that opens its topic.
//
// The topic numbers are read from the sources at test time, so a new window's number without
// a topic fails here. The places a number stands in are few; an argument of HilfeZeigen that is
// neither a number nor one of the known carriers below fails too, so that the scan learns it.

#include "core/Dialogdienst.h"
#include "core/Hilfedatei.h"
#include "core/Programm.h"
#include "core/Programmstart.h"
#include "demand/frmLehrerBedarfGS.h"
#include "hourtables/FrmKontingentTafel.h"
#include "masterdata/FrmKlassen.h"
#include "platform/SkriptDialoge.h"
#include "printing/FrmAuswahl.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <functional>

namespace {

// Where a topic number was found: "masterdata/FrmKlassen.cpp:524".
using Fundstellen = QMap<int, QStringList>;

struct Scan
{
    Fundstellen nummern;
    QStringList unbekannt; // HilfeZeigen with an argument the scan cannot follow
};

int zeile(const QString& text, qsizetype pos)
{
    return int(text.left(pos).count(QLatin1Char('\n'))) + 1;
}

QString ohneKommentare(QString text)
{
    // Line comments only: a topic number in a block comment would be no use anyway.
    static const QRegularExpression kommentar(QStringLiteral("//[^\n]*"));
    return text.replace(kommentar, QString());
}

Scan quellenLesen()
{
    Scan scan;
    const QString wurzel = QStringLiteral(QUELLEN);
    // The arguments HilfeZeigen is passed that carry a number set elsewhere: the print
    // selection's topic of its mode, a message box's topic (set where the box is asked) and a
    // demand sheet's (set in its kind).
    const QStringList traeger = {QStringLiteral("hilfeKontext_"), QStringLiteral("thema"),
                                 QStringLiteral("art_.hilfethema")};
    static const QRegularExpression aufruf(QStringLiteral("\\bHilfeZeigen\\s*\\(\\s*([^;]*?)\\s*\\)\\s*;"));
    static const QRegularExpression zuweisung(
        QStringLiteral("\\b(?:hilfeThema|hilfeKontext_|HilfeKontext|hilfethema)\\s*=\\s*([^;]*);"));
    // A demand sheet's kind written out: name, two file codes, then the topic.
    static const QRegularExpression blattart(
        QStringLiteral("\\bBedarfsblattart\\s*\\{\\s*\"[^\"]*\"\\s*,[^,]*,[^,]*,\\s*(\\d+)"));
    static const QRegularExpression planArt(QStringLiteral("\\bplanArt\\s*\\(([^;]*)\\)\\s*;"));
    // A message box's topic as its last argument (MsgBox) or member (Meldung{...}).
    static const QRegularExpression boxThema(
        QStringLiteral("\\b(?:MsgBox\\s*\\([^;]*?,|Meldung\\s*\\{[^;]*?,)\\s*(\\d{3,5})\\s*[)}]"));
    static const QRegularExpression zahl(QStringLiteral("\\b(\\d{3,5})\\b"));
    static const QRegularExpression nurZahl(QStringLiteral("^(\\d+)$"));
    static const QRegularExpression druckArtHilfe(
        QStringLiteral("int\\s+DruckArtHilfethema\\s*\\([^)]*\\)\\s*\\{(.*?)\\n\\}"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rueckgabe(QStringLiteral("return\\s+(\\d+)\\s*;"));

    for (const char* ordner : {"core", "platform", "masterdata", "timetable", "printing", "planning", "hourtables",
                               "demand", "import", "app"}) {
        QDirIterator it(wurzel + QLatin1Char('/') + QLatin1String(ordner),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            const QString name = QDir(wurzel).relativeFilePath(pfad);
            // The help layer itself passes numbers through.
            if (name.startsWith(QLatin1String("platform/Hilfe.")))
                continue;
            QFile f(pfad);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = ohneKommentare(QString::fromUtf8(f.readAll()));
            const auto merken = [&](int nummer, qsizetype pos) {
                scan.nummern[nummer] << QStringLiteral("%1:%2").arg(name).arg(zeile(text, pos));
            };
            for (auto t = aufruf.globalMatch(text); t.hasNext();) {
                const auto m = t.next();
                const QString arg = m.captured(1);
                if (const auto n = nurZahl.match(arg); n.hasMatch())
                    merken(n.captured(1).toInt(), m.capturedStart());
                else if (!traeger.contains(arg) && !arg.startsWith(QLatin1String("int ")))
                    scan.unbekannt << QStringLiteral("%1:%2 HilfeZeigen(%3)")
                                          .arg(name)
                                          .arg(zeile(text, m.capturedStart()))
                                          .arg(arg);
            }
            // Topic numbers have three digits or more; smaller numbers beside them are print kinds.
            for (const QRegularExpression* muster : {&zuweisung, &planArt})
                for (auto t = muster->globalMatch(text); t.hasNext();) {
                    const auto m = t.next();
                    for (auto z = zahl.globalMatch(m.captured(1)); z.hasNext();)
                        merken(z.next().captured(1).toInt(), m.capturedStart());
                }
            for (auto t = blattart.globalMatch(text); t.hasNext();) {
                const auto m = t.next();
                merken(m.captured(1).toInt(), m.capturedStart());
            }
            for (auto t = boxThema.globalMatch(text); t.hasNext();) {
                const auto m = t.next();
                merken(m.captured(1).toInt(), m.capturedStart());
            }
            if (const auto m = druckArtHilfe.match(text); m.hasMatch())
                for (auto r = rueckgabe.globalMatch(m.captured(1)); r.hasNext();)
                    merken(r.next().captured(1).toInt(), m.capturedStart());
        }
    }
    return scan;
}

QList<Hilfethema> ausgelieferteThemen()
{
    return HilfethemenLesen(Testhilfen::dateiInhalt(QStringLiteral(HILFEDATEI)));
}

QString klartext(const QString& text)
{
    QTextDocument d;
    d.setHtml(text);
    return d.toPlainText().simplified();
}

} // namespace

class TestHilfetexte : public QObject
{
    Q_OBJECT

private slots:
    void everyTopicNumberOfTheSourcesHasATopic()
    {
        const Scan scan = quellenLesen();
        QVERIFY2(scan.unbekannt.isEmpty(), qPrintable(scan.unbekannt.join(QLatin1Char('\n'))));
        // The scan reaches every kind of place: a button, a question's help button, the print
        // selection's modes and its kinds' table, a demand sheet's kind.
        for (int bekannt : {1510, 310, 320, 8020, 8010, 7400, 7100, 5200, 2310})
            QVERIFY2(scan.nummern.contains(bekannt), qPrintable(QString::number(bekannt)));

        QMap<int, Hilfethema> themen;
        for (const Hilfethema& t : ausgelieferteThemen()) {
            QVERIFY2(!themen.contains(t.nummer), qPrintable(QStringLiteral("Thema %1 doppelt").arg(t.nummer)));
            themen[t.nummer] = t;
        }
        QStringList fehlend;
        for (auto it = scan.nummern.cbegin(); it != scan.nummern.cend(); ++it)
            if (!themen.contains(it.key()))
                fehlend << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value().join(QStringLiteral(", ")));
        QVERIFY2(fehlend.isEmpty(), qPrintable(QStringLiteral("ohne Thema: ") + fehlend.join(QStringLiteral("; "))));
        // Each shipped topic is of some use: a title and more than a line or two of text.
        for (const Hilfethema& t : themen) {
            QVERIFY2(!t.titel.isEmpty(), qPrintable(QString::number(t.nummer)));
            QVERIFY2(
                klartext(t.text).size() >= 400,
                qPrintable(QStringLiteral("Thema %1 hat nur %2 Zeichen").arg(t.nummer).arg(klartext(t.text).size())));
        }
    }

    // Every window is part of the program: no topic speaks of buttons for windows still to come.
    void noTopicSpeaksOfMissingParts()
    {
        for (const Hilfethema& t : ausgelieferteThemen())
            for (const char* wort : {"noch nicht verfügbar", "noch nicht zum Programm"})
                QVERIFY2(!klartext(t.text).contains(QString::fromUtf8(wort)),
                         qPrintable(QStringLiteral("Thema %1: %2").arg(t.nummer).arg(QString::fromUtf8(wort))));
    }

    void linksPointAtTopicsAndTheContentsLinksEveryTopic()
    {
        const QList<Hilfethema> themen = ausgelieferteThemen();
        QMap<int, QString> titel;
        for (const Hilfethema& t : themen)
            titel[t.nummer] = t.titel;
        QVERIFY(titel.contains(0));
        static const QRegularExpression verweis(QStringLiteral("<a\\s+href=\"([^\"]*)\"\\s*>(.*?)</a>"));
        QMap<int, QString> imInhalt;
        for (const Hilfethema& t : themen)
            for (auto it = verweis.globalMatch(t.text); it.hasNext();) {
                const auto m = it.next();
                const QUrl ziel(m.captured(1));
                QVERIFY2(ziel.scheme() == QLatin1String("thema"),
                         qPrintable(QStringLiteral("Thema %1: %2").arg(t.nummer).arg(m.captured(1))));
                bool zahl = false;
                const int nummer = ziel.path().toInt(&zahl);
                QVERIFY2(zahl && titel.contains(nummer),
                         qPrintable(QStringLiteral("Thema %1 verweist auf %2").arg(t.nummer).arg(m.captured(1))));
                if (t.nummer == 0)
                    imInhalt[nummer] = klartext(m.captured(2));
            }
        // The contents names each topic by its title.
        for (auto it = titel.cbegin(); it != titel.cend(); ++it)
            if (it.key() != 0)
                QVERIFY2(imInhalt.value(it.key()) == it.value(),
                         qPrintable(QStringLiteral("Inhalt: %1 \"%2\"").arg(it.key()).arg(it.value())));
    }

    // The help button of a window, or F1 ("F1" for the button), opens the help window at the
    // window's topic.
    void helpButtonShowsTheWindowsTopic_data()
    {
        QTest::addColumn<std::function<Fenster*()>>("oeffnen");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("thema");
        const auto klassen = std::function<Fenster*()>([] { return new FrmKlassen; });
        const auto gesamtplaene = std::function<Fenster*()>([] {
            DruckArt = 14;
            return new FrmAuswahl;
        });
        QTest::newRow("classes") << klassen << "cmdAktion_5" << 1510;
        QTest::newRow("classes, F1") << klassen << "F1" << 1510;
        QTest::newRow("print selection, overall plans") << gesamtplaene << "cmdBeenden_0" << 6100;
        QTest::newRow("print selection, F1") << gesamtplaene << "F1" << 6100;
        QTest::newRow("contingent table, F1")
            << std::function<Fenster*()>([] { return new FrmKontingentTafel; }) << "F1" << 2920;
        QTest::newRow("Grundschule demand sheet")
            << std::function<Fenster*()>([] { return new frmLehrerBedarfGS; }) << "cmdAktion_2" << 2310;
    }
    void helpButtonShowsTheWindowsTopic()
    {
        QFETCH(std::function<Fenster*()>, oeffnen);
        QFETCH(QString, knopf);
        QFETCH(int, thema);
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        QFile::copy(QStringLiteral(HILFEDATEI), umgebung.programm(QStringLiteral("QtlHilfe.hlp")));
        QString titel;
        for (const Hilfethema& t : ausgelieferteThemen())
            if (t.nummer == thema)
                titel = t.titel;
        QVERIFY(!titel.isEmpty());

        QPointer<Fenster> f = oeffnen();
        QVERIFY(Testhilfen::aktivieren(f));
        if (knopf == QLatin1String("F1")) {
            QVERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        } else {
            auto* k = f->findChild<QPushButton*>(knopf);
            QVERIFY(k);
            QTest::mouseClick(k, Qt::LeftButton);
        }
        QTextBrowser* hilfe = Testhilfen::hilfefenster();
        QVERIFY2(hilfe, qPrintable(dialoge.letzterText()));
        QCOMPARE(hilfe->windowTitle(), QStringLiteral("Velmora Hilfe - ") + titel);
        QVERIFY(hilfe->toPlainText().startsWith(titel));
        hilfe->close();
        f->entladen();
        Testhilfen::entladeneFreigeben();
        // Other notices (files the window created for the new year) may come; "no help" may not.
        for (const Meldung& m : dialoge.gezeigt)
            QVERIFY2(!m.text.startsWith(QLatin1String("Für diese Programmversion")), qPrintable(m.text));
    }
};

QTEST_MAIN(TestHilfetexte)
#include "tst_Hilfetexte.moc"
