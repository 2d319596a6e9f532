/*
 * Counts the teachers in an open file, sets up the scroll bar that chooses one, and makes a move
 * of it wait until the edited field may be left.
 */
#include "masterdata/Lehrerwahl.h"

#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "masterdata/Klassenregeln.h"
#include "masterdata/Lehrerregeln.h"
#include "platform/Fenster.h"

#include <QSignalBlocker>
#include <algorithm>

int LehrerAnzahl(int16_t lehrerdatei)
{
    std::vector<LehrerSatz> lehrer;
    for (int n = 1; n <= Lehrerregeln::Zeilen; ++n)
        lehrer.push_back(SatzLesen<LehrerSatz>(lehrerdatei, n));
    return Klassenregeln::AnzahlBisLeer(lehrer, Lehrerregeln::Zeilen);
}

void LehrerwahlEinrichten(QScrollBar* scrLehrer, int anzahl, int erster)
{
    if (erster < 1 || erster > anzahl + 1)
        erster = 1;
    // A click on the scroll bar leaves the field being edited first, as a click on a field would.
    scrLehrer->setFocusPolicy(Qt::StrongFocus);
    // Blocks the signals, since setRange and setValue could otherwise report a change.
    const QSignalBlocker still(scrLehrer);
    // The range includes `erster` when it is the row after the last teacher, and never ends below
    // 1.
    scrLehrer->setRange(1, std::max({anzahl, erster, 1}));
    scrLehrer->setValue(erster);
}

bool LehrerwahlVerlassen(Fenster& fenster, QScrollBar* scrLehrer, int gezeigt)
{
    // FeldVerlassen and setValue can bring control back here; the flag turns such nested calls
    // away.
    static bool imWechsel = false;
    if (imWechsel)
        return false;
    imWechsel = true;
    const bool weiter = fenster.FeldVerlassen();
    if (!weiter)
        scrLehrer->setValue(gezeigt);
    imWechsel = false;
    return weiter;
}
