// The scripted dialog service answers from its queues and records what was shown; the real
// service converts the original's line breaks and file filters.

#include "core/Dialogdienst.h"
#include "platform/QtDialoge.h"
#include "platform/SkriptDialoge.h"

#include <QtTest>

// The first two tests go through the free functions MsgBox and Dialoge(), so they also check which
// service is in charge: a SkriptDialoge while one exists, the silent one otherwise. The last test
// calls the static converters of QtDialoge directly and opens no dialog.
class TestDialoge : public QObject
{
    Q_OBJECT
private slots:
    void skript_beantwortet_und_merkt_sich_die_meldungen();
    void ohne_skript_antwortet_der_stille_dienst();
    void filter_und_zeilen_fuer_qt();
};

void TestDialoge::skript_beantwortet_und_merkt_sich_die_meldungen()
{
    SkriptDialoge d;
    d.antworten << Antwort::Nein;
    QCOMPARE(MsgBox(QStringLiteral("Zeile 1\rZeile 2"), Knoepfe::JaNein, Symbol::Frage, QStringLiteral("Anfrage...")),
             Antwort::Nein);
    // The queue is empty by now, but a message with only an OK button is no question: it returns
    // Ok and does not raise unbeantwortet.
    QCOMPARE(MsgBox(QStringLiteral("Nur OK\r\nzwei Zeilen")), Antwort::Ok);
    QCOMPARE(d.gezeigt.size(), 2);
    QCOMPARE(d.gezeigt[0].titel, QStringLiteral("Anfrage..."));
    QCOMPARE(d.gezeigt[0].symbol, Symbol::Frage);
    QCOMPARE(SkriptDialoge::zeilen(d.gezeigt[0].text), QStringLiteral("Zeile 1|Zeile 2"));
    QCOMPARE(d.letzterText(), QStringLiteral("Nur OK|zwei Zeilen"));
    QCOMPARE(d.unbeantwortet, 0);

    // A question nobody scripted takes its first button and is counted.
    QCOMPARE(MsgBox(QStringLiteral("?"), Knoepfe::JaNeinAbbrechen), Antwort::Ja);
    QCOMPARE(d.unbeantwortet, 1);

    // The queued input must win over the default "0" passed to eingabe.
    d.eingaben << QStringLiteral("2");
    QCOMPARE(Dialoge().eingabe(QStringLiteral("Welche Schulart?"), QString(), QStringLiteral("0")),
             QStringLiteral("2"));
    QCOMPARE(d.eingabeFragen, QStringList{QStringLiteral("Welche Schulart?")});
}

// This holds only while no SkriptDialoge is alive; the one from the test before ended with its
// function.
void TestDialoge::ohne_skript_antwortet_der_stille_dienst()
{
    QCOMPARE(MsgBox(QStringLiteral("x"), Knoepfe::JaNein), Antwort::Ja);
    QCOMPARE(Dialoge().ordnerWaehlen(QString()), QString());
}

void TestDialoge::filter_und_zeilen_fuer_qt()
{
    // Semicolons between the patterns become spaces, and the closing bar must not produce a
    // second, empty filter.
    QCOMPARE(QtDialoge::filterUmsetzen(QStringLiteral("UNTIS-Datei|*.gpn;*.gpu|")),
             QStringLiteral("UNTIS-Datei (*.gpn *.gpu)"));
    // A \r\n pair has to become one line break, not two.
    QCOMPARE(QtDialoge::zeilenUmsetzen(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\nb\nc"));
}

QTEST_MAIN(TestDialoge)
#include "tst_dialoge.moc"
