#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

// A cell format of the export, as plain values; the sheet turns each distinct
// one into one workbook format when it is saved.
struct xlsxFormat
{
    enum Align { AlignNone, AlignLeft, AlignCenter, AlignRight };
    Align hAlign = AlignNone;
    bool vTop = false;
    bool wrap = false;
    double fontSize = 0;
    QString fontName;
    bool bold = false;
    bool italic = false;
    QColor fontColor;
    QColor fillColor;
    QColor leftBorderColor;
    bool leftBorderThick = false;
    bool topBorderThin = false;
    bool bottomBorderThin = false;

    QString key() const;
};

// One worksheet built in memory with the semantics the report export needs
// (a merge gives every cell of its range its format and keeps their texts; a
// write without format keeps the cell's format), then written once with
// libxlsxwriter. Every text is written as a string, never as a formula, and
// whole: every character a cell is handed reads back from the file.
class xlsxSheet
{
public:
    // Rows count from 1, columns from 0 (A = 0).
    void write(int _row, int _col, const QString& _text, const xlsxFormat* _format = nullptr);
    // Merges _w columns and _h rows from column letter _x, row _y.
    void mergeCells(char _x, int _y, int _w, int _h, const xlsxFormat& _format);
    void setRowHeight(int _row, double _height);
    void setColumns(int _first, int _last, double _width, const xlsxFormat& _format);
    // Image rows and columns count from 0.
    void insertImage(int _row, int _col, const QImage& _image);

    // Writes the workbook; false with a reason, and no file, when it cannot
    // be made whole (a text longer than a cell holds included).
    bool saveAs(const QString& _path, QString* _error) const;

    // What a cell holds, for checks.
    QString text(int _row, int _col) const { return m_cells.value({_row, _col}).text; }

private:
    struct Cell
    {
        QString text;
        bool hasText = false;
        xlsxFormat format;
        bool hasFormat = false;
    };
    struct Merge
    {
        int row1, col1, row2, col2;
    };
    struct Image
    {
        int row, col;
        QByteArray png;
    };

    QMap<QPair<int, int>, Cell> m_cells;
    QVector<Merge> m_merges;
    QMap<int, double> m_rowHeights;
    QVector<Image> m_images;
    int m_colFirst = -1;
    int m_colLast = -1;
    double m_colWidth = 0;
    xlsxFormat m_colFormat;
};
