#pragma once
// Prints a text document on pages of the printer: laid out over the whole printable area
// at the printer's resolution, long lines wrapped at the page width, a new page whenever
// one is full; no margins of its own, no page numbers.
#include <QString>

class QPrinter;
class QTextDocument;

namespace windows {

// Paragraph margins of `source` are taken as 96-per-inch units (the document's units on
// screen) and scaled to the printer. The printer's docName is the job title. False when
// the printer cannot start the job; `reason` then says why.
bool PrintPaged(const QTextDocument& source, QPrinter& printer, QString& reason);

// Points in the document's margin units.
qreal PointsToDocumentUnits(qreal points);

}  // namespace windows
