#pragma once
// The rules of the personal-data window as functions on texts: the qualification list, the
// birth date, the photo's file name and the e-mail address.

#include "core/Dialogdienst.h"
#include "masterdata/Klassenregeln.h"
#include "masterdata/Rasterregeln.h"

#include <QDate>
#include <QUrl>

namespace Restdatenregeln {

using Klassenregeln::Urteil;

constexpr int FotonameLaenge = 24; // the width of Bemerkungen, which holds the photo's name

// The qualification list must not end inside a bracket: "M(5-6" is refused, "M5-6)" accepted.
Urteil KlammernPruefen(const QString& text);
// The qualification list as stored: every blank removed.
QString OhneBlanks(const QString& text);
// The list with a subject appended: "D" and "M" give "D,M"; an empty list gives "M".
QString FachAnhaengen(const QString& liste, const QString& fach);

// A typed birth date; refused when it is no date.
Urteil GeburtsdatumPruefen(const QString& text, QDate& datum);

// The photo named by the remarks: its base name when it names a picture file (an extension of a
// picture format, in any letter case), else empty. Folders in the text are dropped, so that a
// photo is only ever looked for in the data directory.
QString Fotoname(const QString& bemerkungen);
// A chosen photo: refused when its name does not fit the remarks field or it is no picture file.
Urteil FotonamePruefen(const QString& name);
// The filter of the photo dialog: the picture formats the program reads.
QString BildFilter();

// A plausible address: one "@" with text on both sides, no blanks, control characters, quotes
// or other characters that an address cannot hold outside quotes.
bool EMailPlausibel(const QString& adresse);
Urteil EMailPruefen(const QString& adresse);
// The address as a mailto: URL, percent-encoded.
QUrl MailUrl(const QString& adresse);
Meldung MailFrage();
Meldung KeinMailprogramm(const QString& adresse);

} // namespace Restdatenregeln
