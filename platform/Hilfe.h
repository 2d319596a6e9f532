#pragma once
// The help layer: the help file "QtlHilfe.hlp" in the program directory (its name matched
// without regard to case; its format in core/Hilfedatei.h), shown at a topic number or at its
// list of topics (0).

// Shows the topic in the help window (created once, not modal; objectName "dlgHilfe"), or the
// list of topics for 0. When the help file or the topic is missing, an information box says
// plainly that no help is installed for it. Never fails.
void HilfeZeigen(int thema);
