#include "xlsxsheet.h"

#include "stagedoutput.h"

#include <QBuffer>
#include <QFile>

#include <xlsxwriter.h>

#include <memory>

QString xlsxFormat::key() const
{
    auto color = [](const QColor& c) { return c.isValid() ? c.name() : QStringLiteral("-"); };
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14")
        .arg(hAlign)
        .arg(vTop)
        .arg(wrap)
        .arg(fontSize)
        .arg(fontName)
        .arg(bold)
        .arg(italic)
        .arg(color(fontColor))
        .arg(color(fillColor))
        .arg(color(leftBorderColor))
        .arg(leftBorderThick)
        .arg(topBorderThin)
        .arg(bottomBorderThin)
        .arg(0);
}

void xlsxSheet::write(int _row, int _col, const QString& _text, const xlsxFormat* _format)
{
    Cell& cell = m_cells[{_row, _col}];
    cell.text = _text;
    cell.hasText = true;
    if (_format) {
        cell.format = *_format;
        cell.hasFormat = true;
    }
}

void xlsxSheet::mergeCells(char _x, int _y, int _w, int _h, const xlsxFormat& _format)
{
    const int col1 = _x - 'A';
    const int col2 = col1 + _w - 1;
    const int row2 = _y + _h - 1;
    if (col1 == col2 && _y == row2)
        return; // one cell: no merge, nothing changes
    for (int r = _y; r <= row2; ++r) {
        for (int c = col1; c <= col2; ++c) {
            Cell& cell = m_cells[{r, c}];
            cell.format = _format;
            cell.hasFormat = true;
        }
    }
    m_merges.append({_y, col1, row2, col2});
}

void xlsxSheet::setRowHeight(int _row, double _height)
{
    m_rowHeights[_row] = _height;
}

void xlsxSheet::setColumns(int _first, int _last, double _width, const xlsxFormat& _format)
{
    m_colFirst = _first;
    m_colLast = _last;
    m_colWidth = _width;
    m_colFormat = _format;
}

namespace {
// The PNG without its resolution chunk: the workbook then places the picture
// at 96 dpi, one sheet pixel per picture pixel (Qt always writes a pHYs chunk,
// and its nearest value, 3780 dots per metre, is 96.012 dpi).
QByteArray withoutResolution(const QByteArray& _png)
{
    QByteArray out = _png.left(8);
    int pos = 8;
    while (pos + 12 <= _png.size()) {
        const quint32 length = (quint8(_png[pos]) << 24) | (quint8(_png[pos + 1]) << 16) | (quint8(_png[pos + 2]) << 8)
            | quint8(_png[pos + 3]);
        const int chunk = 12 + int(length);
        if (pos + chunk > _png.size())
            return _png;
        if (_png.mid(pos + 4, 4) != "pHYs")
            out += _png.mid(pos, chunk);
        pos += chunk;
    }
    return out;
}
} // namespace

void xlsxSheet::insertImage(int _row, int _col, const QImage& _image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!_image.save(&buffer, "PNG"))
        return;
    m_images.append({_row, _col, withoutResolution(png)});
}

namespace {
class formatCache
{
public:
    explicit formatCache(lxw_workbook* _workbook) : m_workbook(_workbook) { }

    lxw_format* get(const xlsxFormat& _f)
    {
        const QString key = _f.key();
        if (lxw_format* found = m_formats.value(key, nullptr))
            return found;
        lxw_format* format = workbook_add_format(m_workbook);
        if (!format)
            return nullptr;
        switch (_f.hAlign) {
        case xlsxFormat::AlignLeft:
            format_set_align(format, LXW_ALIGN_LEFT);
            break;
        case xlsxFormat::AlignCenter:
            format_set_align(format, LXW_ALIGN_CENTER);
            break;
        case xlsxFormat::AlignRight:
            format_set_align(format, LXW_ALIGN_RIGHT);
            break;
        case xlsxFormat::AlignNone:
            break;
        }
        if (_f.vTop)
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        if (_f.wrap)
            format_set_text_wrap(format);
        if (_f.fontSize > 0)
            format_set_font_size(format, _f.fontSize);
        if (!_f.fontName.isEmpty()) {
            m_strings.append(_f.fontName.toUtf8());
            format_set_font_name(format, m_strings.last().constData());
        }
        if (_f.bold)
            format_set_bold(format);
        if (_f.italic)
            format_set_italic(format);
        if (_f.fontColor.isValid()) {
            // The library reads 0 as "no colour"; black has its own value.
            const lxw_color_t rgb = _f.fontColor.rgb() & 0xFFFFFF;
            format_set_font_color(format, rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb);
        }
        if (_f.fillColor.isValid()) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, _f.fillColor.rgb() & 0xFFFFFF);
        }
        if (_f.leftBorderThick)
            format_set_left(format, LXW_BORDER_THICK);
        if (_f.leftBorderColor.isValid())
            format_set_left_color(format, _f.leftBorderColor.rgb() & 0xFFFFFF);
        if (_f.topBorderThin)
            format_set_top(format, LXW_BORDER_THIN);
        if (_f.bottomBorderThin)
            format_set_bottom(format, LXW_BORDER_THIN);
        m_formats.insert(key, format);
        return format;
    }

private:
    lxw_workbook* m_workbook;
    QMap<QString, lxw_format*> m_formats;
    QVector<QByteArray> m_strings;
};
} // namespace

namespace {
// A zip archive ends with its end-of-central-directory record (22 bytes and
// a comment, which the workbook has none of): a file cut short has none.
bool zipWhole(const QString& _path)
{
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22)
        return false;
    file.seek(file.size() - 22);
    return file.read(4) == QByteArray("PK\x05\x06", 4);
}

// The most characters a cell holds.
constexpr int kCellCharacters = 32767;

bool isHexDigit(QChar _c)
{
    const ushort u = _c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// Whether _text holds, at _i, what Excel reads as an escaped character.
bool escapeAt(const QString& _text, int _i)
{
    if (_i + 6 >= _text.size() || _text.at(_i) != QLatin1Char('_') || _text.at(_i + 1) != QLatin1Char('x')
        || _text.at(_i + 6) != QLatin1Char('_'))
        return false;
    for (int k = _i + 2; k < _i + 6; ++k)
        if (!isHexDigit(_text.at(k)))
            return false;
    return true;
}

// The text as a cell of the workbook holds it, every character kept. XML
// cannot carry a NUL, the other control characters but tab and line feed
// (a reader turns a carriage return into a line feed), U+FFFE, U+FFFF or
// half a surrogate pair: each is written as the escape "_xHHHH_", which
// Excel reads back as that character, the way Excel writes them itself
// (the library escapes most control characters alike, but takes C strings,
// which a NUL would end). An underscore that would start such an escape is
// escaped itself, so a pet named "_x0041_" keeps its name.
QString cellText(const QString& _text)
{
    QString out;
    out.reserve(_text.size());
    auto escaped = [&out](ushort _u) {
        out += QLatin1String("_x") + QString::number(_u, 16).toUpper().rightJustified(4, QLatin1Char('0'))
            + QLatin1Char('_');
    };
    for (int i = 0; i < _text.size(); ++i) {
        const QChar c = _text.at(i);
        const ushort u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < _text.size() && _text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += _text.at(++i);
        } else if ((u < 0x20 && u != '\t' && u != '\n') || u == 0xFFFE || u == 0xFFFF || c.isSurrogate()
            || escapeAt(_text, i)) {
            escaped(u);
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

bool xlsxSheet::saveAs(const QString& _path, QString* _error) const
{
    // Written aside and moved over the chosen name once whole: the library
    // leaves what it managed to write when it fails.
    stagedOutput out(_path);
    if (!out.create()) {
        if (_error)
            *_error = QStringLiteral("cannot create the file");
        return false;
    }
    const QByteArray path = QFile::encodeName(out.path());
    lxw_workbook* workbook = workbook_new(path.constData());
    if (!workbook) {
        if (_error)
            *_error = QStringLiteral("cannot create the workbook");
        return false;
    }
    formatCache formats(workbook);
    QVector<QByteArray> keep; // texts stay alive until the workbook is closed

    // Every call that can fail is checked, and the first failure ends the
    // export: the library leaves out what it refuses (a merged range even
    // reports success without its text), and a file missing a cell must not
    // be taken for the report.
    QString problem;
    auto check = [&problem](lxw_error _result, const char* _what) {
        if (_result != LXW_NO_ERROR && problem.isEmpty())
            problem = QStringLiteral("%1: %2").arg(QLatin1String(_what), QString::fromUtf8(lxw_strerror(_result)));
    };
    auto format = [&](const xlsxFormat& _f) {
        lxw_format* made = formats.get(_f);
        if (!made && problem.isEmpty())
            problem = QStringLiteral("no cell format");
        return made;
    };
    // The cell's text kept whole, or the failure noted. Counted as written,
    // escapes included, as the library counts it.
    auto text = [&](int _row, int _col, const QString& _text) -> const char* {
        const QString written = cellText(_text);
        if (written.size() > kCellCharacters && problem.isEmpty())
            problem = QStringLiteral("the text of row %1, column %2 has %3 characters as written, more than a cell "
                                     "holds (%4)")
                          .arg(_row)
                          .arg(_col + 1)
                          .arg(written.size())
                          .arg(kCellCharacters);
        keep.append(written.toUtf8());
        return keep.last().constData();
    };

    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    if (!sheet)
        problem = QStringLiteral("no worksheet");
    else
        worksheet_gridlines(sheet, LXW_HIDE_ALL_GRIDLINES);

    if (problem.isEmpty() && m_colFirst >= 0)
        check(worksheet_set_column(sheet, lxw_col_t(m_colFirst), lxw_col_t(m_colLast), m_colWidth, format(m_colFormat)),
            "columns");
    for (auto it = m_rowHeights.cbegin(); problem.isEmpty() && it != m_rowHeights.cend(); ++it)
        check(worksheet_set_row(sheet, lxw_row_t(it.key() - 1), it.value(), nullptr), "row height");

    auto isCovered = [this](int row, int col) {
        for (const Merge& m : m_merges)
            if (row >= m.row1 && row <= m.row2 && col >= m.col1 && col <= m.col2)
                return true;
        return false;
    };

    for (auto it = m_cells.cbegin(); problem.isEmpty() && it != m_cells.cend(); ++it) {
        const int row = it.key().first;
        const int col = it.key().second;
        if (isCovered(row, col))
            continue;
        const Cell& cell = it.value();
        lxw_format* cellFormat = cell.hasFormat ? format(cell.format) : nullptr;
        if (cell.hasText && !cell.text.isEmpty()) {
            const char* written = text(row, col, cell.text);
            if (problem.isEmpty())
                check(worksheet_write_string(sheet, lxw_row_t(row - 1), lxw_col_t(col), written, cellFormat), "text");
        } else if (cellFormat) {
            check(worksheet_write_blank(sheet, lxw_row_t(row - 1), lxw_col_t(col), cellFormat), "blank cell");
        }
    }

    for (int i = 0; problem.isEmpty() && i < m_merges.size(); ++i) {
        const Merge& m = m_merges.at(i);
        const Cell first = m_cells.value({m.row1, m.col1});
        lxw_format* firstFormat = first.hasFormat ? format(first.format) : nullptr;
        const char* written = text(m.row1, m.col1, first.text);
        if (!problem.isEmpty())
            break;
        check(worksheet_merge_range(sheet, lxw_row_t(m.row1 - 1), lxw_col_t(m.col1), lxw_row_t(m.row2 - 1),
                  lxw_col_t(m.col2), written, firstFormat),
            "merged cells");
        // The other cells of the range keep their own formats (the border of
        // a heading line runs under every cell of the range).
        for (int r = m.row1; r <= m.row2; ++r) {
            for (int c = m.col1; c <= m.col2; ++c) {
                if (r == m.row1 && c == m.col1)
                    continue;
                const Cell cell = m_cells.value({r, c});
                if (cell.hasFormat && problem.isEmpty())
                    check(worksheet_write_blank(sheet, lxw_row_t(r - 1), lxw_col_t(c), format(cell.format)),
                        "blank cell");
            }
        }
    }

    for (int i = 0; problem.isEmpty() && i < m_images.size(); ++i) {
        const Image& image = m_images.at(i);
        lxw_image_options options = {};
        check(worksheet_insert_image_buffer_opt(sheet, lxw_row_t(image.row), lxw_col_t(image.col),
                  reinterpret_cast<const unsigned char*>(image.png.constData()), size_t(image.png.size()), &options),
            "picture");
    }

    if (!problem.isEmpty()) {
        lxw_workbook_free(workbook);
        if (_error)
            *_error = problem;
        return false;
    }
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR) {
        if (_error)
            *_error = QString::fromUtf8(lxw_strerror(result));
        return false;
    }
    if (!zipWhole(out.path()) || !out.commit()) {
        if (_error)
            *_error = QStringLiteral("the file was written short");
        return false;
    }
    return true;
}
