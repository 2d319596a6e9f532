#pragma once
// The rules of the absence window as functions on texts and records: what a begin date, an end
// date and a reason accept, how an entry is stored and shown, and the questions of the window.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "masterdata/Klassenregeln.h"
#include "masterdata/Rasterregeln.h"

namespace Abwesenheitsregeln {

using Klassenregeln::Urteil;

constexpr int Eintraege = 25;
// The stored end of an absence of part of a day; the window shows and takes "-".
inline const QString TeilTag = QStringLiteral("01.01.1000");

// A typed date as "dd.mm.yyyy": a full date, or day and month completed to lie inside the school
// year beginning in `erstesJahr` ("15.3." in 2026/27 gives 15.03.2027). Empty when the text is
// no date either way.
QString DatumVervollstaendigen(const QString& text, int erstesJahr);

// The begin field: an empty text is accepted; a date is accepted and rewritten in `text`.
Urteil BeginnPruefen(QString& text, int erstesJahr);
// The end field: "-" and an empty text are accepted as they are; a date is rewritten in `text`
// and must not lie before the row's begin date, which must be a date.
Urteil EndePruefen(QString& text, const QString& beginn, int erstesJahr);
// The reason: empty, or a number from 1 to 6.
Urteil GrundPruefen(const QString& text);

// The end as the field shows it, and as the record stores it.
QString EndeAnzeigen(const QString& ende);
QString EndeSpeichern(const QString& feld);

// The first entry whose begin date is empty; 0 when all are filled.
int ErsterLeererEintrag(const AbwesenheitSatz& satz);

// The legend of the reasons, lines joined by CR LF.
QString Legende();
// Asked when the window is closed other than by "Beenden" with entries not yet saved.
Meldung SpeichernFrage();

} // namespace Abwesenheitsregeln
