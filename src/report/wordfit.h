#pragma once

class QString;
class QTextDocument;

// Keeps the words of a report's table cells whole on paper.
//
// Qt breaks a word anywhere once it is wider than its cell, and lets a cell
// that may not wrap run into the next one: "Высокие показате|ли" in a column
// of a tenth of the page, "Valeurs de référenceBas" under the result table.
// After the layout, each column that holds a word wider than itself takes
// the room it needs from the columns that have room to spare; where the
// table has none left, the cells whose words still do not fit get a smaller
// font. A word is broken only when it cannot fit its column even then.
namespace wordFit {

// Sets _html on _document (whose width or page size is set already) and
// fits its tables.
void setHtml(QTextDocument& _document, const QString& _html);

// Fits the tables of a document that holds its content already.
void keepWordsWhole(QTextDocument& _document);

} // namespace wordFit
