#pragma once
// The floor of a printout's figure: `seiten` pages holding only the school's heading, printed into
// the PDF file `name` in the temporary folder.

class QString;

void Kopfseiten(const QString& name, int seiten);
