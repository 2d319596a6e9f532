#pragma once
// The help file "QtlHilfe.hlp" of the program directory, read into its topics.
//
// The file is UTF-8 text. A topic begins with a line "@<number> <title>"; the lines after it,
// up to the next topic, are its text (plain, or simple HTML). Lines end in LF or CR LF. Lines
// before the first topic are ignored.

#include <QByteArray>
#include <QList>
#include <QString>

struct Hilfethema
{
    int nummer = 0;
    QString titel;
    QString text;
};

// The topics of a help file's contents, in the file's order.
QList<Hilfethema> HilfethemenLesen(const QByteArray& inhalt);

// The topics of the help file in the program directory; none when there is no such file.
QList<Hilfethema> HilfedateiLesen();
