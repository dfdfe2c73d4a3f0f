#pragma once

#include "reportoutcome.h"

#include <QObject>
#include <QString>
#include <QVector>

class QLayout;
class QPainter;
class QPrintPreviewDialog;
class QPrinter;
class QRect;
class QTextDocument;
class QWidget;

// Puts one report on printer pages: the page header, a band, the page's slice
// of the body, a band, the page footer and "k / N" on every page, on A5
// landscape (format 0) or A4 portrait. Outputs: modal preview, embedded
// preview, the default printer, a PDF file.
class printTool : public QObject
{
    Q_OBJECT
public:
    explicit printTool(int _plateType, QObject* parent = nullptr);
    printTool(const QString& _printText, int _plateType, QObject* parent = nullptr);
    ~printTool() override;

    void setPageHeader(const QString& _header);
    void setPageFooter(const QString& _footer);
    void setMainBody(const QString& _body);
    void updatePrintText(const QString& _printText) { setMainBody(_printText); }
    void appendBk(const QString& _path) { m_pathBk = _path; }
    void enableAdaptFont(bool _enable) { m_adaptFont = _enable; }

    QPrinter* getPrinter();
    QPrinter* createPrinter();

    void exec();
    // The modal preview's size on a screen with the given available area:
    // half its width and nine tenths of its height, wider where the tool bar
    // would otherwise hide its last actions (page setup, print) behind its
    // extension button, never wider than the area.
    static void sizePreview(QPrintPreviewDialog& _dialog, const QRect& _available);
    void show(QWidget* _parent);
    // Both show nothing: a failure comes back with the text for the user.
    reportOutcome print();
    reportOutcome pdf(const QString& _pdfPath);

    // Whether the PDF at _path is complete: opened, closed, and every byte
    // the engine wrote is in the file.
    static bool pdfWhole(const QString& _path);

    // One drawing pass of all pages; false when the painter could not begin
    // or a page could not be started.
    bool printOut(QPrinter* _printer);
    void drawPageLine(QPainter& painter, int _startY, int _lineWidth);
    bool adapteFontSize(int _fontSize, int _w, int _h);
    qreal calcHeight(const QString& _html);
    int calcHeight(int& _pageHeight);

    // What the last pass drew, for the windows and tests that check it.
    int lastPageCount() const { return m_lastPageCount; }
    bool lastPassFlowing() const { return m_lastFlowing; }
    QString mainBody() const { return m_mainBody; }
    QString pageHeader() const { return m_pageHeader; }
    QString pageFooter() const { return m_pageFooter; }

    // One page's share of the body in document coordinates, and the table
    // heading drawn above it (empty when the page needs none).
    struct bodySlice
    {
        qreal top = 0;
        qreal bottom = 0;
        qreal headTop = 0;
        qreal headBottom = 0;
    };
    static QVector<bodySlice> paginate(QTextDocument& _body, qreal _pageHeight);

private slots:
    void slotPrintPreview(QPrinter* _printer);

private:
    void enlargeMargins(QPrinter* _printer);
    bool drawFlowing(QPainter& painter, qreal _w, qreal _h);

    int m_plateType = 0;
    QPrinter* m_printer = nullptr;
    QString m_pathBk;
    bool m_adaptFont = false;
    QString m_mainBody;
    QString m_pageHeader;
    QString m_pageFooter;
    // The texts as handed over: font fitting starts from these on every pass.
    QString m_srcMainBody;
    QString m_srcPageHeader;
    QString m_srcPageFooter;
    bool m_marginsEnlarged = false;
    bool m_lastPassOk = true;
    int m_lastPageCount = 0;
    bool m_lastFlowing = false;
};
