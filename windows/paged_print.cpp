#include "windows/paged_print.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace windows {
namespace {

constexpr qreal kDocumentUnitsPerInch = 96.0;

void ScaleParagraphMargins(QTextDocument& document, qreal factor) {
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * factor);
        format.setRightMargin(format.rightMargin() * factor);
        format.setTopMargin(format.topMargin() * factor);
        format.setBottomMargin(format.bottomMargin() * factor);
        format.setTextIndent(format.textIndent() * factor);
        QTextCursor(block).setBlockFormat(format);
    }
}

}  // namespace

qreal PointsToDocumentUnits(qreal points) { return points * kDocumentUnitsPerInch / 72.0; }

bool PrintPaged(const QTextDocument& source, QPrinter& printer, QString& reason) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        reason = QStringLiteral("Drukarka nie może rozpocząć wydruku.");
        return false;
    }
    std::unique_ptr<QTextDocument> document(source.clone());
    document->setDocumentMargin(0);
    ScaleParagraphMargins(*document, printer.logicalDpiX() / kDocumentUnitsPerInch);
    document->documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    document->setPageSize(page.size());

    const int pages = document->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) printer.newPage();
        painter.save();
        const QRectF visible(0, i * page.height(), page.width(), page.height());
        painter.translate(0, -visible.top());
        painter.setClipRect(visible);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = visible;
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

}  // namespace windows
