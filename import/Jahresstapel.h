#pragma once
// The new files of the selected year that an import builds, kept in memory until all of them
// are put in place together (DateienErsetzen): a failure on the way, or while they are put in
// place, leaves every file of the year as it was.

#include "core/Saetze.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <vector>

class Jahresstapel
{
public:
    // The whole new content of the file at `pfad` (its name matched without regard to case);
    // a file staged before is replaced.
    void setzen(const QString& pfad, const QByteArray& inhalt);
    template <class S> void setzen(const QString& pfad, const std::vector<S>& saetze)
    {
        QByteArray bytes;
        bytes.reserve(qsizetype(saetze.size()) * S::Laenge);
        for (const S& s : saetze)
            bytes += Satzcodec::inBytes(s);
        setzen(pfad, bytes);
    }
    // What the file holds once the stack is put in place: the staged content, else the file as
    // it is now; a missing file holds nothing.
    QByteArray inhalt(const QString& pfad) const;
    bool leer() const { return dateien_.isEmpty(); }
    const QList<QPair<QString, QByteArray>>& dateien() const { return dateien_; }
    // Absence record n belongs to teacher record n. With a new teacher file staged, each absence
    // record of the year goes where its teacher (by abbreviation) now stands; a teacher new to
    // the year gets a blank one, a teacher no longer there takes his with him, and a record of no
    // teacher stays where no teacher comes. Nothing is staged when the year has no absence file.
    void abwesenheitenNachziehen();
    // Puts every staged file in place as one change and releases all open files, so that every
    // holder reads the new ones; on failure none is changed and the failure is passed on.
    void ersetzen();

private:
    QList<QPair<QString, QByteArray>> dateien_;
};
