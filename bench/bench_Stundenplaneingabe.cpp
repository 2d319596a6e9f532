// Measures the class timetable editor on a full year (46 classes, every slot with six groups,
// 75 teachers, 69 rooms): the double-booking check alone, a teacher entered in the grid with its
// check (the clashes it finds allowed in the dialog), and switching the class.

#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "platform/Fenster.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"
#include "timetable/Doppelpruefung.h"
#include "timetable/FrmQtlPlan.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// Exactly four characters, padded or cut, the width of the abbreviation fields.
QString breit(const QString& t)
{
    return t.leftJustified(4, QLatin1Char(' '), true);
}

// Returns `gesamt` records, of which the first `anzahl` are named by prefix and number; the rest
// stay blank so that the file keeps its full record count. With `anzahl` 0 no record is named.
template <class S> QList<S> mitKuerzeln(const QString& praefix, int anzahl, int gesamt)
{
    QList<S> saetze;
    for (int i = 1; i <= gesamt; ++i) {
        S s = Satzcodec::leer<S>();
        if (i <= anzahl)
            s.Kurz = breit(praefix + QString::number(i));
        saetze << s;
    }
    return saetze;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is created, which picks the platform then; a value already
    // in the environment wins.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Jahresumgebung umgebung(QDate(2005, 10, 1));
    SkriptDialoge dialoge;

    std::vector<KlasseSatz> klassen(KlasseSatz::Anzahl, Satzcodec::leer<KlasseSatz>());
    for (int c = 1; c <= KlasseSatz::Klassenzeilen; ++c) {
        KlasseSatz& k = klassen[size_t(c - 1)];
        k.Kurz = breit(QStringLiteral("K%1").arg(c));
        k.Schulart = QStringLiteral("1 ");
        // Levels run from 5 to 10: class 1 gets 6, class 6 gets 5.
        k.KlStufe = QString::number(5 + c % 6).leftJustified(2);
        for (int s = 1; s <= 55; ++s)
            for (int g = 1; g <= 6; ++g) {
                k.Stunde[s].Fach[g] = QStringLiteral("M   ");
                // The 46 classes need 276 teachers per slot but only 75 exist, so double bookings
                // are certain. In slot 1, class 1 group 1 and class 13 group 4 both come to L9.
                // The rooms clash in the same way.
                k.Stunde[s].Lehrer[g] = breit(QStringLiteral("L%1").arg((c * 6 + g + s) % 75 + 1));
                k.Stunde[s].Raum[g] = breit(QStringLiteral("R%1").arg((c * 6 + g + s) % 69 + 1));
                k.Stunde[s].UG[g] = g % 2 ? QStringLiteral("u   ") : QStringLiteral("g   ");
            }
    }
    // Indexes 46 and 47 are records 47 and 48, the working groups.
    klassen[46].Kurz = QStringLiteral("AGKl");
    klassen[47].Kurz = QStringLiteral("AgK2");
    Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>(klassen.begin(), klassen.end())));
    Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(mitKuerzeln<LehrerSatz>(QStringLiteral("L"), 75, 75)));
    Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(mitKuerzeln<RaumSatz>(QStringLiteral("R"), 69, 69)));
    QList<FachSatz> faecher = mitKuerzeln<FachSatz>(QStringLiteral("F"), 0, 50);
    // "M" is the one subject the timetable above uses, so it is the only one that needs a name.
    faecher[0].Kurz = QStringLiteral("M   ");
    Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher));

    QElapsedTimer uhr;
    uhr.start();
    constexpr int laeufe = 2000;
    int gefunden = 0;
    // The slot cycles through 1 to 55. The hits are summed over all runs, so the printed count is
    // a total while the printed time is per check.
    for (int i = 0; i < laeufe; ++i)
        gefunden +=
            Doppelpruefung::DoppelSuchen(klassen, KlasseSatz::Klassenzeilen, {int16_t(1 + i % 55), 1, 1}, true, true)
                .lehrer.anzahl;
    std::printf("Doppelbelegungsprüfung allein:        %8.3f ms (%d Treffer)\n",
                double(uhr.nsecsElapsed()) / 1e6 / laeufe, gefunden);

    // The editor is created only after the record files are written, as it works on them.
    auto* editor = new FrmQtlPlan;
    Testhilfen::aktivieren(editor);
    // Answers a dialog by clicking its button cmdAktion_3; a window without that button is left
    // alone.
    const auto zulassen = [](Fenster& f) {
        if (auto* b = f.findChild<QPushButton*>(QStringLiteral("cmdAktion_3")))
            QTest::mouseClick(b, Qt::LeftButton);
    };
    double summe = 0, groesste = 0;
    int n = 0;
    for (int s = 2; s <= 54; ++s) {
        // One answer is queued per entry and the queue is emptied after it, so an answer that
        // wasn't needed can't reach the next entry.
        dialoge.fenster << zulassen;
        QLineEdit* lehrer = editor->tbLehrer1(s);
        // The teacher field must have the focus first, otherwise moving to the room field would
        // not count as leaving it.
        lehrer->setFocus();
        lehrer->setText(breit(QStringLiteral("L%1").arg(s % 75 + 1)));
        // Restarted after the text is set, so only leaving the field is timed, including any
        // dialog answered meanwhile.
        uhr.restart();
        editor->tbRaum1(s)->setFocus(); // leaving the teacher field looks it up, stores and checks it
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        summe += ms;
        groesste = std::max(groesste, ms);
        ++n;
        dialoge.fenster.clear();
    }
    std::printf("Lehrer eingeben mit Prüfung:          %8.2f ms im Mittel, %.2f ms höchstens\n", summe / n, groesste);

    // Sum, maximum and count are reused and must start again from zero.
    summe = groesste = 0;
    n = 0;
    for (int c = 2; c <= KlasseSatz::Klassenzeilen; ++c) {
        // Clears the change mark left by the entries above, so that the switch is timed without
        // pending changes. This happens before the clock starts.
        editor->zustand().Geaendert = false;
        uhr.restart();
        // Each step sets a new value, since setting the value already shown would trigger no
        // switch.
        editor->scrKlassen->setValue(c);
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        summe += ms;
        groesste = std::max(groesste, ms);
        ++n;
    }
    std::printf("Klasse wechseln:                      %8.2f ms im Mittel, %.2f ms höchstens\n", summe / n, groesste);
    // The editor was created with new and has no parent here, so it is unloaded first and then
    // released.
    editor->entladen();
    Testhilfen::entladeneFreigeben();
    return 0;
}
