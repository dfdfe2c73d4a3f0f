#include "printtool.h"

#include "elementhtml.h"
#include "reporthtml.h"
#include "stagedoutput.h"
#include "wordfit.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QPolygon>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
QString T(const char* s)
{
    return QCoreApplication::translate("T", s);
}

void clearLayout(QLayout* layout)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Hidden at once: an old preview must not paint again before it
            // goes, its printer may already be gone with its tool.
            widget->hide();
            widget->deleteLater();
        }
        if (QLayout* inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}
} // namespace

printTool::printTool(int _plateType, QObject* parent) : QObject(parent), m_plateType(_plateType) { }

printTool::printTool(const QString& _printText, int _plateType, QObject* parent)
    : QObject(parent), m_plateType(_plateType)
{
    setMainBody(_printText);
}

printTool::~printTool()
{
    delete m_printer;
}

void printTool::setPageHeader(const QString& _header)
{
    m_pageHeader = m_srcPageHeader = _header;
}

void printTool::setPageFooter(const QString& _footer)
{
    m_pageFooter = m_srcPageFooter = _footer;
}

void printTool::setMainBody(const QString& _body)
{
    m_mainBody = m_srcMainBody = _body;
}

QPrinter* printTool::getPrinter()
{
    return m_printer ? m_printer : createPrinter();
}

QPrinter* printTool::createPrinter()
{
    delete m_printer;
    m_printer = new QPrinter(QPrinter::ScreenResolution);
    m_marginsEnlarged = false;
    if (m_plateType == 0) {
        m_printer->setPageOrientation(QPageLayout::Landscape);
        m_printer->setPageSize(QPageSize(QPageSize::A5));
    } else {
        m_printer->setPageOrientation(QPageLayout::Portrait);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
    }
    return m_printer;
}

void printTool::exec()
{
    QPrinter* printer = getPrinter();
    QPrintPreviewDialog dialog(printer, nullptr);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &printTool::slotPrintPreview);
    if (QScreen* screen = dialog.screen())
        sizePreview(dialog, screen->availableGeometry());
    dialog.exec();
}

void printTool::sizePreview(QPrintPreviewDialog& _dialog, const QRect& _available)
{
    // The style sheet's fonts size the zoom and page fields.
    _dialog.ensurePolished();
    int width = _available.width() / 2;
    if (const QToolBar* bar = _dialog.findChild<QToolBar*>())
        width = std::max(width, bar->sizeHint().width());
    _dialog.resize(std::min(width, _available.width()), _available.height() * 9 / 10);
}

void printTool::show(QWidget* _parent)
{
    if (!_parent)
        return;
    QLayout* layout = _parent->layout();
    if (layout)
        clearLayout(layout);
    else
        layout = new QVBoxLayout(_parent);
    auto* preview = new QPrintPreviewWidget(getPrinter(), _parent);
    preview->setZoomMode(QPrintPreviewWidget::FitInView);
    layout->addWidget(preview);
    connect(preview, &QPrintPreviewWidget::paintRequested, this, &printTool::slotPrintPreview);
    preview->updatePreview();
}

reportOutcome printTool::print()
{
    // Without a default printer Qt would quietly turn the job into a PDF with
    // no file name: nothing would come out and nobody would know.
    if (QPrinterInfo::defaultPrinter().isNull())
        return reportOutcome::failure(T(QT_TRANSLATE_NOOP("T", "打印失败：没有可用的打印机。")));
    QPrinter* printer = getPrinter();
    if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName().isEmpty())
        return reportOutcome::failure(T(QT_TRANSLATE_NOOP("T", "打印失败：没有可用的打印机。")));
    m_lastPassOk = true;
    {
        QPrintPreviewWidget preview(printer);
        preview.setZoomMode(QPrintPreviewWidget::FitInView);
        connect(&preview, &QPrintPreviewWidget::paintRequested, this, &printTool::slotPrintPreview);
        preview.print();
    }
    if (!m_lastPassOk)
        return reportOutcome::failure(T(QT_TRANSLATE_NOOP("T", "打印失败：打印机无法开始打印。")));
    return reportOutcome::success();
}

reportOutcome printTool::pdf(const QString& _pdfPath)
{
    const reportOutcome cannotWrite
        = reportOutcome::failure(T(QT_TRANSLATE_NOOP("T", "无法写入文件：")) + QDir::toNativeSeparators(_pdfPath));
    // The PDF engine neither reports a failed write nor a file left short:
    // the document is written aside and takes the chosen name only once it
    // is on disk whole.
    stagedOutput out(_pdfPath);
    if (!out.create())
        return cannotWrite;
    QPrinter* printer = getPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(out.path());
    const bool drawn = printOut(printer);
    printer->setOutputFileName(_pdfPath);
    if (!drawn || !pdfWhole(out.path()) || !out.commit())
        return cannotWrite;
    return reportOutcome::success();
}

bool printTool::pdfWhole(const QString& _path)
{
    // The engine counts what it hands to the file, not what lands there: a
    // file cut short, or short of a piece, lacks the closing marker or has
    // its cross-reference table somewhere other than where the trailer says.
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32) {
        qWarning() << "printTool: the PDF was not written:" << _path;
        return false;
    }
    const qint64 size = file.size();
    const bool headed = file.read(5) == "%PDF-";
    file.seek(qMax<qint64>(0, size - 64));
    const QByteArray tail = file.read(64);
    const int mark = tail.lastIndexOf("startxref\n");
    bool offsetRead = false;
    qint64 xref = -1;
    if (mark >= 0 && tail.endsWith("%%EOF\n")) {
        const int from = mark + 10;
        xref = tail.mid(from, tail.indexOf('\n', from) - from).toLongLong(&offsetRead);
    }
    const bool whole = headed && offsetRead && xref > 0 && xref < size && file.seek(xref) && file.read(5) == "xref\n";
    if (!whole)
        qWarning() << "printTool: the PDF was written short:" << _path << size << "bytes";
    return whole;
}

void printTool::slotPrintPreview(QPrinter* _printer)
{
    if (!printOut(_printer))
        m_lastPassOk = false;
}

void printTool::enlargeMargins(QPrinter* _printer)
{
    // Once per printer: a repaint of the preview and the print started from
    // it must break the pages where the first pass did.
    if (m_marginsEnlarged && _printer == m_printer)
        return;
    const QMarginsF margins = _printer->pageLayout().margins(QPageLayout::Millimeter);
    _printer->setPageMargins(margins + QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    if (_printer == m_printer)
        m_marginsEnlarged = true;
}

bool printTool::printOut(QPrinter* _printer)
{
    enlargeMargins(_printer);
    const qreal W = _printer->width();
    const qreal H = _printer->height();

    // Fitting starts again from the texts as handed over, so a second pass
    // measures what the first one measured.
    m_pageHeader = m_srcPageHeader;
    m_pageFooter = m_srcPageFooter;
    m_mainBody = m_srcMainBody;
    if (m_adaptFont)
        adapteFontSize(12, int(W), int(H));

    // Header and footer are measured on the documents that draw them.
    QTextDocument header;
    QTextDocument footer;
    auto measured = [W, H](QTextDocument& _document, const QString& _html) -> qreal {
        if (_html.isEmpty())
            return 0;
        _document.setPageSize(QSizeF(W, H));
        wordFit::setHtml(_document, _html);
        return _document.documentLayout()->documentSize().height();
    };
    const qreal hdrH = measured(header, m_pageHeader);
    const qreal ftrH = measured(footer, m_pageFooter);
    qreal bodyH = H;
    if (hdrH != 0)
        bodyH -= hdrH + 10;
    if (ftrH != 0)
        bodyH -= ftrH + 10;
    bodyH -= 20;

    QPainter painter;
    if (!painter.begin(_printer)) {
        qWarning() << "printTool: the painter cannot begin on" << _printer->outputFileName();
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    // Header and footer leave no room for the body: one flowing document
    // rather than a page without the results.
    if (bodyH <= 0) {
        const bool ok = drawFlowing(painter, W, H);
        return painter.end() && ok;
    }
    m_lastFlowing = false;

    QTextDocument body;
    // One long page: the breaks are chosen below, between rows and lines.
    body.setTextWidth(W);
    wordFit::setHtml(body, m_mainBody);

    const QVector<bodySlice> slices = paginate(body, bodyH);
    m_lastPageCount = slices.size();
    for (int i = 0; i < slices.size(); ++i) {
        const bodySlice& slice = slices.at(i);
        if (i > 0 && !_printer->newPage()) {
            qWarning() << "newPage print fail " << i;
            painter.end();
            return false;
        }
        painter.save();
        if (hdrH != 0) {
            header.drawContents(&painter, QRectF(0, 0, W, hdrH));
            drawPageLine(painter, int(hdrH), int(W));
            painter.translate(0, hdrH + 10);
        }
        painter.save();
        qreal y = 0;
        if (slice.headBottom > slice.headTop) {
            painter.save();
            painter.translate(0, -slice.headTop);
            body.drawContents(&painter, QRectF(0, slice.headTop, W, slice.headBottom - slice.headTop));
            painter.restore();
            y = slice.headBottom - slice.headTop;
        }
        painter.translate(0, y - slice.top);
        body.drawContents(&painter, QRectF(0, slice.top, W, slice.bottom - slice.top));
        painter.restore();
        if (ftrH != 0) {
            drawPageLine(painter, int(bodyH), int(W));
            painter.translate(0, bodyH + 10);
            footer.drawContents(&painter, QRectF(0, 0, W, ftrH));
            painter.translate(0, ftrH);
        } else {
            painter.translate(0, bodyH);
        }
        painter.drawText(QRectF(0, 0, W, 10), Qt::AlignCenter | Qt::TextDontClip,
            QStringLiteral("%1 / %2").arg(i + 1).arg(slices.size()));
        painter.restore();
    }
    return painter.end();
}

namespace {
// A stretch of the body that a page break must not cut.
struct span
{
    qreal top;
    qreal bottom;
};

// A table whose heading rows come back on top of every page it continues on.
struct headedTable
{
    qreal headTop;
    qreal headBottom;
    qreal bottom;
};

// Where a body may and must break, in document coordinates.
struct breakRules
{
    QVector<span> keep;
    QVector<headedTable> headed;
    // Page breaks the HTML asks for ("page-break-before/after: always").
    QVector<qreal> forced;

    void forceBreaks(QTextFormat::PageBreakFlags _policy, const QRectF& _rect)
    {
        if (_policy & QTextFormat::PageBreak_AlwaysBefore)
            forced.append(_rect.top());
        if (_policy & QTextFormat::PageBreak_AlwaysAfter)
            forced.append(_rect.bottom());
    }
};

// A table's rows, each kept whole (rows joined by a spanning cell count as
// one); the heading stays with the first row under it.
void keepTableRows(QTextDocument& _body, QTextTable* _table, const QRectF& _frameRect, breakRules& _rules)
{
    QAbstractTextDocumentLayout* layout = _body.documentLayout();
    const int rows = _table->rows();
    QVector<qreal> top(rows), bottom(rows);
    QVector<int> joinedTo(rows);
    for (int r = 0; r < rows; ++r) {
        joinedTo[r] = r;
        top[r] = _frameRect.bottom();
        bottom[r] = _frameRect.top();
        for (int c = 0; c < _table->columns(); ++c) {
            const QTextTableCell cell = _table->cellAt(r, c);
            joinedTo[r] = qMax(joinedTo[r], cell.row() + cell.rowSpan() - 1);
            if (cell.row() != r || cell.column() != c)
                continue;
            // A cell's first and last block bound its content; a
            // nested table in between lies inside them.
            const QRectF first = layout->blockBoundingRect(_body.findBlock(cell.firstPosition()));
            const QRectF last = layout->blockBoundingRect(_body.findBlock(cell.lastPosition()));
            top[r] = qMin(top[r], first.top());
            bottom[r] = qMax(bottom[r], qMax(first.bottom(), last.bottom()));
        }
    }
    // Cut points halfway between one row's content and the next.
    QVector<qreal> cut(rows + 1);
    // The frame's rectangle can start below a heading cell of more
    // than one line: the cells' own content bounds the table too.
    cut[0] = qMin(_frameRect.top(), top[0] - 1);
    cut[rows] = qMax(_frameRect.bottom(), bottom[rows - 1] + 1);
    for (int r = 1; r < rows; ++r)
        cut[r] = (bottom[r - 1] + top[r]) / 2;
    const int headRows = qMin(_table->format().headerRowCount(), rows);
    if (headRows > 0 && headRows < rows)
        _rules.headed.append({cut[0], cut[headRows], cut[rows]});
    int r = 0;
    while (r < rows) {
        int end = r;
        // The heading goes with the first row under it.
        if (r == 0 && headRows > 0)
            end = qMin(headRows, rows - 1);
        for (int k = r; k <= end; ++k)
            end = qMax(end, qMin(joinedTo[k], rows - 1));
        _rules.keep.append({cut[r], cut[end + 1]});
        r = end + 1;
    }
}

breakRules collectBreakRules(QTextDocument& _body)
{
    QAbstractTextDocumentLayout* layout = _body.documentLayout();
    breakRules rules;
    for (QTextFrame::iterator it = _body.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            const QRectF frameRect = layout->frameBoundingRect(frame);
            rules.forceBreaks(frame->frameFormat().pageBreakPolicy(), frameRect);
            if (!table || table->rows() == 0)
                rules.keep.append({frameRect.top(), frameRect.bottom()});
            else
                keepTableRows(_body, table, frameRect, rules);
        } else {
            // A paragraph breaks between its lines only.
            const QTextBlock block = it.currentBlock();
            const QRectF rect = layout->blockBoundingRect(block);
            rules.forceBreaks(block.blockFormat().pageBreakPolicy(), rect);
            if (QTextLayout* lines = block.layout()) {
                for (int l = 0; l < lines->lineCount(); ++l) {
                    const QTextLine line = lines->lineAt(l);
                    rules.keep.append({rect.top() + line.y(), rect.top() + line.y() + line.height()});
                }
            }
        }
    }
    return rules;
}

// Fills pages from the top: each ends where the page is full, at a forced
// break, or earlier at the top of a span that would be cut.
QVector<printTool::bodySlice> cutPages(const breakRules& _rules, qreal _height, qreal _pageHeight)
{
    const qreal eps = 0.5;
    QVector<printTool::bodySlice> slices;
    qreal start = 0;
    while (start < _height - eps || slices.isEmpty()) {
        printTool::bodySlice slice;
        slice.top = start;
        for (const headedTable& t : _rules.headed) {
            if (start >= t.headBottom - eps && start < t.bottom - eps) {
                slice.headTop = t.headTop;
                slice.headBottom = t.headBottom;
                break;
            }
        }
        const qreal room = _pageHeight - (slice.headBottom - slice.headTop);
        qreal end = start + qMax(room, _pageHeight / 4);
        for (const qreal f : _rules.forced)
            if (f > start + eps && f < end)
                end = f;
        if (end >= _height) {
            end = _height;
        } else {
            bool moved = true;
            while (moved) {
                moved = false;
                for (const span& k : _rules.keep) {
                    if (k.top > start + eps && k.top < end - eps && k.bottom > end + eps) {
                        end = k.top;
                        moved = true;
                    }
                }
            }
        }
        slice.bottom = end;
        slices.append(slice);
        if (end <= start)
            break;
        start = end;
    }
    return slices;
}
} // namespace

// Where the body may be cut: never inside a table row (rows joined by a
// spanning cell count as one) nor inside a line of text; a table's heading
// rows stay with its first row and come back on top of every page the table
// continues on.
QVector<printTool::bodySlice> printTool::paginate(QTextDocument& _body, qreal _pageHeight)
{
    const breakRules rules = collectBreakRules(_body);
    return cutPages(rules, _body.documentLayout()->documentSize().height(), _pageHeight);
}

bool printTool::drawFlowing(QPainter& painter, qreal _w, qreal _h)
{
    qWarning() << "printTool: header and footer leave no room for the body; printing one flowing document";
    m_lastFlowing = true;
    QTextDocument document;
    const qreal pageH = _h - 20;
    document.setPageSize(QSizeF(_w, pageH));
    wordFit::setHtml(document, m_pageHeader + m_mainBody + m_pageFooter);
    auto* printer = static_cast<QPrinter*>(painter.device());
    m_lastPageCount = document.pageCount();
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0 && !printer->newPage()) {
            qWarning() << "newPage print fail " << i;
            return false;
        }
        painter.save();
        painter.translate(0, -i * pageH);
        document.drawContents(&painter, QRectF(0, i * pageH, _w, pageH));
        painter.restore();
        painter.drawText(QRectF(0, pageH, _w, 10), Qt::AlignCenter | Qt::TextDontClip,
            QStringLiteral("%1 / %2").arg(i + 1).arg(document.pageCount()));
    }
    return true;
}

void printTool::drawPageLine(QPainter& painter, int _startY, int _lineWidth)
{
    painter.save();
    painter.setPen(QColor(Qt::transparent));
    painter.setBrush(QColor(73, 150, 170));
    const int top = _startY;
    const int bottom = _startY + 10;
    const int middle = (2 * _lineWidth) / 5;
    painter.drawPolygon(QPolygon({QPoint(0, top), QPoint(middle - 5, top), QPoint(middle, bottom), QPoint(0, bottom)}),
        Qt::OddEvenFill);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawPolygon(QPolygon({QPoint(middle, top), QPoint(_lineWidth, top), QPoint(_lineWidth, bottom),
                            QPoint(middle + 5, bottom)}),
        Qt::OddEvenFill);
    painter.restore();
}

bool printTool::adapteFontSize(int _fontSize, int _w, int _h)
{
    Q_UNUSED(_w)
    QMap<QString, QString> attr;
    attr[QStringLiteral("style")] = QStringLiteral("'font-size: %1px;'").arg(_fontSize);
    auto wrap = [&attr](const QString& text) {
        std::unique_ptr<elementBase> div(reportHtml::createElement<elementBase>(QStringLiteral("div"), text, attr));
        div->setRawHtml(true);
        return div->getLabelEx();
    };
    const QString header = wrap(m_srcPageHeader);
    const QString footer = wrap(m_srcPageFooter);
    const QString body = wrap(m_srcMainBody);
    const int hH = int(calcHeight(header));
    const int fH = int(calcHeight(footer));
    const int bH = int(calcHeight(body));

    if (_fontSize > 7) {
        int total = bH;
        if (hH != 0)
            total += hH + 10;
        if (fH != 0)
            total += fH + 10;
        total += 20;
        if (_h < total)
            return adapteFontSize(_fontSize - 1, _w, _h);
        m_pageHeader = header;
        m_pageFooter = footer;
        m_mainBody = body;
        return true;
    }
    qDebug() << "already min font size " << 8;
    return false;
}

qreal printTool::calcHeight(const QString& _html)
{
    if (_html.isEmpty())
        return 0;
    QPrinter* printer = getPrinter();
    QTextDocument document;
    document.setPageSize(QSizeF(printer->width(), printer->height()));
    wordFit::setHtml(document, _html);
    return document.documentLayout()->documentSize().height();
}

int printTool::calcHeight(int& _pageHeight)
{
    QPrinter* printer = getPrinter();
    QTextDocument document;
    document.setPageSize(QSizeF(printer->width(), printer->height()));
    wordFit::setHtml(document, m_mainBody);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    const QRectF rect = document.documentLayout()->blockBoundingRect(cursor.block());
    _pageHeight = printer->height();
    return int(rect.top() + rect.height());
}
