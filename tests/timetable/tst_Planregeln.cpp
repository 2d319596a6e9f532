// The editor's rules on slots, groups, marks and pop-up placement.

#include "timetable/Planregeln.h"

#include <QtTest>

using namespace Planregeln;
using namespace Qt::StringLiterals;

namespace {

// Groups 1 to 6 named by their subjects ("A B C D E F"); a blank group shows as "-".
StundeSatz stunde(const QString& faecher)
{
    StundeSatz s;
    // value() returns an empty string past the end of the list, so a text with fewer than six
    // names leaves the remaining groups blank.
    const QStringList f = faecher.split(u' ');
    for (int g = 1; g <= 6; ++g) {
        const QString fach = f.value(g - 1) == u"-"_s ? QString() : f.value(g - 1);
        // Teacher and room are derived from the subject, so "A" is stored with AL, AR and mark
        // "u". That lets faecher() notice when a command moves only part of an entry.
        EintragSchreiben(s, g,
                         {fach, fach.isEmpty() ? QString() : fach + u'L', fach.isEmpty() ? QString() : fach + u'R',
                          fach.isEmpty() ? QString() : u"u"_s});
    }
    return s;
}

// Reads the groups back into the notation stunde() takes. A damaged entry returns a message
// instead of the list, so the comparison fails and shows the reason.
QString faecher(const StundeSatz& s)
{
    QStringList f;
    for (int g = 1; g <= 6; ++g) {
        const Eintrag e = EintragLesen(s, g);
        const QString fach = e.Fach.trimmed();
        // Teacher, room and mark travel with their subject.
        if (!fach.isEmpty() &&
            (e.Lehrer.trimmed() != fach + u'L' || e.Raum.trimmed() != fach + u'R' || e.UG != u"u   "_s))
            return u"entry torn apart"_s;
        // The comparison covers all four fields, so a teacher, room or mark left behind in a
        // cleared group is caught.
        if (fach.isEmpty() && e != LeererEintrag())
            return u"blank group not blank"_s;
        f << (fach.isEmpty() ? u"-"_s : fach);
    }
    return f.join(u' ');
}

} // namespace

// Covers the free functions of Planregeln, each through a table of rows and a short test that runs
// once per row. The group commands change a StundeSatz in place, so they are checked by way of
// stunde() and faecher().
class TestPlanregeln : public QObject
{
    Q_OBJECT

private slots:
    // Stored fields are exactly four characters long: shorter text is filled with blanks on the
    // right, longer text is cut, and empty text becomes four blanks.
    void fillRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("one letter") << u"D"_s << u"D   "_s;
        QTest::newRow("cut to four") << u"Mathe"_s << u"Math"_s;
        QTest::newRow("empty") << QString() << u"    "_s;
        QTest::newRow("reserved") << u"---"_s << u"--- "_s;
    }
    void fillRule()
    {
        QFETCH(QString, text);
        QTEST(Auffuellen(text), "gespeichert");
    }

    // The week has 55 slots, eleven per day, so the days start at 1, 12, 23, 34 and 45. The
    // eleventh slot is midday and gives 0 within its day: slot 44 is Thursday's. The day functions
    // return the first slot of the neighbouring day, or 0 when the week has none.
    void slotArithmetic_data()
    {
        QTest::addColumn<int>("stunde");
        QTest::addColumn<int>("imTag");
        QTest::addColumn<bool>("doppelstunde");
        QTest::addColumn<int>("naechsterTag");
        QTest::addColumn<int>("vorigerTag");
        QTest::newRow("Monday period 1") << 1 << 1 << false << 12 << 0;
        QTest::newRow("Monday period 2") << 2 << 2 << true << 12 << 0;
        QTest::newRow("Monday period 7") << 7 << 7 << false << 12 << 0;
        QTest::newRow("Monday period 8") << 8 << 8 << true << 12 << 0;
        // Midday gives 0, which is even, but unlike periods 2 and 8 it cannot close a double
        // period.
        QTest::newRow("Monday midday") << 11 << 0 << false << 12 << 0;
        QTest::newRow("Tuesday period 1") << 12 << 1 << false << 23 << 1;
        QTest::newRow("Tuesday period 2") << 13 << 2 << true << 23 << 1;
        QTest::newRow("Thursday midday") << 44 << 0 << false << 45 << 23;
        QTest::newRow("Friday period 1") << 45 << 1 << false << 0 << 34;
        QTest::newRow("Friday midday") << 55 << 0 << false << 0 << 34;
    }
    void slotArithmetic()
    {
        QFETCH(int, stunde);
        QTEST(StundeImTag(stunde), "imTag");
        QTEST(DoppelstundeMoeglich(stunde), "doppelstunde");
        QTEST(NaechsterTag(stunde), "naechsterTag");
        QTEST(VorigerTag(stunde), "vorigerTag");
    }

    void groupCommands_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<bool>("einfuegen");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<QString>("nachher");
        // A slot has only six groups, so inserting pushes the last entry out: F is lost.
        QTest::newRow("insert in group 1 of a full slot") << u"A B C D E F"_s << true << 1 << u"- A B C D E"_s;
        QTest::newRow("insert in group 3") << u"A B C - - -"_s << true << 3 << u"A B - C - -"_s;
        QTest::newRow("delete group 3") << u"A B C D E F"_s << false << 3 << u"A B D E F -"_s;
        // Only the positions shift; the blank group between A and C is kept and moves to group 1.
        QTest::newRow("delete group 1") << u"A - C - - -"_s << false << 1 << u"- C - - - -"_s;
    }
    void groupCommands()
    {
        QFETCH(QString, vorher);
        QFETCH(bool, einfuegen);
        QFETCH(int, gruppe);
        StundeSatz s = stunde(vorher);
        if (einfuegen)
            GruppeEinfuegen(s, gruppe);
        else
            GruppeLoeschen(s, gruppe);
        QTEST(faecher(s), "nachher");
    }

    void markToggles_data()
    {
        QTest::addColumn<QString>("marke");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("neu");
        QTest::newRow("unmarked takes the letter") << QString() << u"u"_s << u"u"_s;
        // Pressing "u" on "g" clears the mark and does not replace it, so going from one mark to
        // another takes two presses. The cleared mark is a single blank, not an empty string.
        QTest::newRow("a set mark is cleared by any button") << u"g"_s << u"u"_s << u" "_s;
        QTest::newRow("cleared shown as a blank") << u" "_s << u"2"_s << u"2"_s;
    }
    void markToggles()
    {
        QFETCH(QString, marke);
        QFETCH(QString, knopf);
        QTEST(MarkeUmschalten(marke, knopf), "neu");
    }

    void popupBesideField_data()
    {
        QTest::addColumn<QRect>("feld");
        QTest::addColumn<QRect>("bildschirm");
        QTest::addColumn<QPoint>("ort");
        // A pick list of 260 x 320 with its frame.
        const QRect schirm(0, 0, 1024, 768);
        // The list opens 120 to the right of the field's left edge, 100 + 120 = 220, level with
        // its top.
        QTest::newRow("room to the right and below") << QRect(100, 100, 40, 17) << schirm << QPoint(220, 100);
        // Opening at 900 + 120 = 1020 would reach 1280, beyond the width of 1024. The list goes to
        // the left instead: 900 - 120 - 260 = 520.
        QTest::newRow("near the right edge: on the left") << QRect(900, 100, 40, 17) << schirm << QPoint(520, 100);
        QTest::newRow("near the bottom: ending at the field's top")
            << QRect(100, 600, 40, 17) << schirm << QPoint(220, 280);
        // Coordinates count across all screens; this one spans x from 1024 to 2047, so the limits
        // must come from the rectangle passed in, not from 0. Both directions flip: 1900 - 380 =
        // 1520 and 700 - 320 = 380.
        QTest::newRow("a second screen to the right")
            << QRect(1900, 700, 40, 17) << QRect(1024, 0, 1024, 768) << QPoint(1520, 380);
        QTest::newRow("too close to both edges: still wholly on screen")
            << QRect(5, 5, 300, 17) << QRect(0, 0, 800, 300) << QPoint(0, 0);
    }
    void popupBesideField()
    {
        QFETCH(QRect, feld);
        QFETCH(QRect, bildschirm);
        const QSize groesse(260, 320);
        const QPoint ort = NebenFeld(feld, groesse, bildschirm);
        QTEST(ort, "ort");
        // A list 320 high cannot fit on a screen 300 high, so containment is only checked where
        // the height allows it.
        if (bildschirm.height() >= groesse.height())
            QVERIFY(bildschirm.contains(QRect(ort, groesse)));
    }
};

QTEST_APPLESS_MAIN(TestPlanregeln)
#include "tst_Planregeln.moc"
