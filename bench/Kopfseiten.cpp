/*
 * Sets up the page once, then draws SchulKopf on each page and ends the document after the last.
 */
#include "bench/Kopfseiten.h"

#include "core/Programmstart.h"
#include "core/Schuljahr.h"
#include "platform/Druckerziel.h"
#include "printing/ModDruck.h"

#include <QDir>
#include <QPrinter>

void Kopfseiten(const QString& name, int seiten)
{
    const auto drucker = PdfDrucker(QDir::temp().filePath(name));
    Druckerziel ziel(*drucker);
    SeiteEinrichtenOffen = true;
    SeiteEinrichten(ziel, 20, 10, 0, 0);
    for (int s = 0; s < seiten; ++s) {
        // The printer starts with a page open, so three pages take two breaks.
        if (s > 0)
            ziel.NewPage();
        TextDrucken(SchulKopf, true, 17, 0, 8, false, ziel);
    }
    ziel.EndDoc();
}
