// The cell texts of the assignment overview: their cases, and what leaving a changed cell does to
// the records. Teachers: "Mü" is record 1, "Sch" record 2; nothing else is a teacher.

#include "planning/Lehrauftragszellen.h"

#include <QTest>

using namespace Lehrauftragszellen;
using S = Schritt;
using Schritte = std::vector<Schritt>;

Q_DECLARE_METATYPE(Schritte)

namespace {

const LehrerAbfrage suchen = [](const QString& kurz) -> int16_t {
    if (kurz == QStringLiteral("Mü"))
        return 1;
    if (kurz == QStringLiteral("Sch"))
        return 2;
    return 0;
};

} // namespace

class TestLehrauftragszellen : public QObject
{
    Q_OBJECT

private slots:
    void textGivesItsCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fall");
        QTest::addColumn<int>("nr1");
        QTest::addColumn<int>("nr2");
        QTest::addColumn<bool>("stern1");
        QTest::addColumn<bool>("stern2");
        QTest::newRow("blank") << "   " << 10 << 0 << 0 << false << false;
        QTest::newRow("marker") << "----" << 13 << 0 << 0 << false << false;
        QTest::newRow("teacher, trimmed") << " Mü " << 12 << 1 << 0 << false << false;
        QTest::newRow("starred teacher") << "*Sch" << 11 << 2 << 0 << true << false;
        QTest::newRow("unknown code") << "Xy" << 0 << 0 << 0 << false << false;
        QTest::newRow("marker twice") << "----,----" << 1 << 0 << 0 << false << false;
        QTest::newRow("marker, starred teacher") << "----,*Sch" << 2 << 0 << 2 << false << true;
        QTest::newRow("starred teacher, marker") << "*Mü,----" << 3 << 1 << 0 << true << false;
        QTest::newRow("marker, teacher") << "----,Sch" << 4 << 0 << 2 << false << false;
        QTest::newRow("teacher, marker") << "Mü,----" << 5 << 1 << 0 << false << false;
        QTest::newRow("both starred") << "*Mü,*Sch" << 6 << 1 << 2 << true << true;
        QTest::newRow("first starred") << "*Mü,Sch" << 7 << 1 << 2 << true << false;
        QTest::newRow("second starred") << "Mü,*Sch" << 8 << 1 << 2 << false << true;
        QTest::newRow("two teachers") << "Mü,Sch" << 9 << 1 << 2 << false << false;
        QTest::newRow("blanks around the pair's codes") << "Mü , Sch" << 9 << 1 << 2 << false << false;
        // A pair with a second code that is no teacher is refused, not half stored.
        QTest::newRow("second code no teacher") << "Mü,Xy" << 0 << 1 << 0 << false << false;
        QTest::newRow("first code no teacher") << "Xy,Mü" << 0 << 0 << 1 << false << false;
        // A blank after the comma keeps the star off the front: that entry is plain.
        QTest::newRow("pair keeps its blanks") << "Mü, *Sch" << 0 << 1 << 0 << false << false;
    }
    void textGivesItsCase()
    {
        QFETCH(QString, text);
        QFETCH(int, fall);
        QFETCH(int, nr1);
        QFETCH(int, nr2);
        QFETCH(bool, stern1);
        QFETCH(bool, stern2);
        const Eingabe e = Eingabefall(text, suchen);
        QCOMPARE(e.fall, fall);
        QCOMPARE(e.nr1, nr1);
        QCOMPARE(e.nr2, nr2);
        QCOMPARE(e.gekoppelt1, stern1);
        QCOMPARE(e.gekoppelt2, stern2);
        QCOMPARE(Abgelehnt(e.fall), fall <= 5);
    }

    void leavingAChangedCell_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<bool>("abgelehnt");
        QTest::addColumn<Schritte>("schritte");
        QTest::newRow("teacher replaced")
            << "Mü"
            << "Sch" << false << Schritte{{S::LehrAuftragLoeschen, 1}, {S::LehrAuftragSpeichern, 2}};
        QTest::newRow("marker typed into an empty cell") << ""
                                                         << "----" << false << Schritte{{S::MarkeSetzen}};
        QTest::newRow("marker cleared") << "----"
                                        << "" << false << Schritte{{S::MarkeLoeschen}};
        QTest::newRow("pair with couplings replaced by a marker")
            << "*Mü,Sch"
            << "----" << false
            << Schritte{{S::KoppelKlasseLoeschen, 1, 1}, {S::LehrAuftragLoeschen, 2}, {S::MarkeSetzen}};
        QTest::newRow("coupled pair stored")
            << ""
            << "Mü,*Sch" << false << Schritte{{S::LehrAuftragSpeichern, 1}, {S::KoppelKlasseSpeichern, 2, 3}};
        // An entry of a case refused as input is still removed with all its parts.
        QTest::newRow("marker with a coupled teacher cleared")
            << "----,*Sch"
            << "" << false << Schritte{{S::KoppelKlasseLoeschen, 2, 3}, {S::MarkeLoeschen}};
        QTest::newRow("teacher with a marker cleared")
            << "Mü,----"
            << "" << false << Schritte{{S::LehrAuftragLoeschen, 1}, {S::MarkeLoeschen}};
        QTest::newRow("both couplings cleared")
            << "*Mü,*Sch"
            << " " << false << Schritte{{S::KoppelKlasseLoeschen, 1, 1}, {S::KoppelKlasseLoeschen, 2, 3}};
        // What both texts hold stays as it is stored: a teacher's row keeps its hours and coupled
        // classes when a second teacher joins or leaves the cell.
        QTest::newRow("second teacher typed beside a stored one")
            << "Mü"
            << "Mü,Sch" << false << Schritte{{S::LehrAuftragSpeichern, 2}};
        QTest::newRow("coupled entry kept, teacher added")
            << "*Mü"
            << "*Mü,Sch" << false << Schritte{{S::LehrAuftragSpeichern, 2}};
        QTest::newRow("first of two cleared") << "Mü,Sch"
                                              << "Sch" << false << Schritte{{S::LehrAuftragLoeschen, 1}};
        QTest::newRow("pair in the other order") << "Mü,Sch"
                                                 << "Sch,Mü" << false << Schritte{};
        // A coupling that moves to the other field is stored anew under it.
        QTest::newRow("coupling moves to the first field")
            << "Sch,*Mü"
            << "*Mü" << false
            << Schritte{{S::LehrAuftragLoeschen, 2}, {S::KoppelKlasseLoeschen, 1, 3}, {S::KoppelKlasseSpeichern, 1, 1}};
        // A refused text removes nothing: the old assignment stays until a valid text replaces it.
        QTest::newRow("typo keeps the assignment") << "Mü"
                                                   << "Mx" << true << Schritte{};
        QTest::newRow("marker and teacher refused") << "*Sch"
                                                    << "----,Mü" << true << Schritte{};
        QTest::newRow("half-known pair refused") << "Mü,Sch"
                                                 << "Mü,Xy" << true << Schritte{};
    }
    void leavingAChangedCell()
    {
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(bool, abgelehnt);
        QFETCH(Schritte, schritte);
        const Zellaenderung z = ZelleAendern(Eingabefall(alt, suchen), neu, suchen);
        QCOMPARE(z.abgelehnt, abgelehnt);
        QVERIFY(z.schritte == schritte);
    }
};

QTEST_GUILESS_MAIN(TestLehrauftragszellen)
#include "tst_Lehrauftragszellen.moc"
