#pragma once
// The printer as a drawing target: a real printer through the system's print service, or a PDF
// file, both through QPrinter with the same page geometry. The document begins with the first
// drawing and ends with EndDoc, which sends it to the printer or writes the file.

#include "platform/Zeichenziel.h"

#include <QPainter>
#include <memory>

class QPrinter;

class Druckerziel : public Zeichenziel
{
public:
    // Draws on `drucker`, which the caller keeps (its settings outlive the job).
    explicit Druckerziel(QPrinter& drucker);
    ~Druckerziel() override;

    QPrinter& drucker() { return drucker_; }

    double pixelProMm() const override;
    bool istDrucker() const override { return true; }
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;
    int Copies() const override;
    void setCopies(int n) override;
    void setQuerformat(bool quer) override;
    bool querformat() const override;
    Geraetedaten geraet() const override;

    // A document has begun and is not ended yet.
    bool imDokument() const { return maler_.isActive(); }

protected:
    void ausfuehren(const Zeichenbefehl& befehl) override;

private:
    void beginnen();
    // A PDF is drawn into a file beside its target and takes the target's place only once it is
    // whole, so that a failing disk never costs the older file of that name.
    void pdfDaneben();
    void pdfEinsetzen(bool beendet, int fehler);
    // Gives the printer its target back and removes the file beside it; returns the target.
    QString pdfVerwerfen();

    QPrinter& drucker_;
    QPainter maler_;
    bool seiteLeer_ = true;
    QString pdfZiel_; // the PDF file of the running job; empty for a printer
};

// A printer for PDF output into `datei`: A4, no unprintable margin, high resolution.
std::unique_ptr<QPrinter> PdfDrucker(const QString& datei);
