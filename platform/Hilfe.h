#pragma once
// The help layer: the help file "QtlHilfe.hlp" in the program directory (its name matched
// without regard to case; its format in core/Hilfedatei.h), shown at a topic number or at its
// list of topics (0).

// Shows the topic in the help window (created once, not modal; objectName "dlgHilfe") under its
// title. 0 is the contents: the file's topic 0 when it has one (every other topic then ends in a
// link back to it), else a list of all its topics. Esc closes the help window. When the help file or the topic is
// missing, an information box says plainly that no help is installed for it. Never fails.
void HilfeZeigen(int thema);
