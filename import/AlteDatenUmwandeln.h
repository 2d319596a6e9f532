#pragma once
// The start-data menu's "Qtl8.0 Daten einlesen": asks for the folder of the predecessor
// version's files, converts them into the files of the selected year with the progress window
// shown, and reports what it converted or why it stopped.

void AlteDatenUmwandeln();

// True while a window that keeps records of the selected year is loaded (any but the menus and
// the progress window): a conversion then would leave that window writing its stale copy over
// the new files.
bool JahresfensterOffen();
