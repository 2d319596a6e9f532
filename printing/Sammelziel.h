#pragma once
// A PDF file takes one document: the item reports, which end a document per item on a printer,
// draw into it a page each.

#include "platform/Druckerziel.h"

// All items of a job in one document: the end of an item's document becomes a page break before
// whatever the next item draws; `abschliessen` ends the document, `verwerfen` drops it. A job whose
// every item was dropped began no document and prints nothing, not an empty page.
class Sammelziel : public Druckerziel
{
public:
    using Druckerziel::Druckerziel;
    void EndDoc() override { seiteFaellig_ = true; }
    void NewPage() override
    {
        umblaettern();
        Druckerziel::NewPage();
    }
    // The copies of the whole document were chosen in the printer dialog.
    void setCopies(int n) override
    {
        if (!imDokument())
            Druckerziel::setCopies(n);
    }
    void abschliessen()
    {
        if (imDokument())
            Druckerziel::EndDoc();
    }

protected:
    void ausfuehren(const Zeichenbefehl& befehl) override
    {
        umblaettern();
        Druckerziel::ausfuehren(befehl);
    }

private:
    void umblaettern()
    {
        if (!seiteFaellig_)
            return;
        seiteFaellig_ = false;
        Druckerziel::NewPage();
    }
    bool seiteFaellig_ = false;
};
