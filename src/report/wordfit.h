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
// A number is never broken: a reference range breaks only after the hyphen
// between its bounds.
namespace wordFit {

// Sets _html on _document (whose width or page size is set already), keeps
// its numbers whole and fits its tables.
void setHtml(QTextDocument& _document, const QString& _html);

// Closes every line break Qt would make inside a number, and opens one after
// the hyphen of a paragraph or cell that holds a reference range alone
// ("3.88889-6.11111"). Qt's line breaking lets a number that opens a
// paragraph or cell break after its first digit ("3." above
// "88889-6.11111", "0." above "000123457"), and offers no break after a
// hyphen before a digit, which may be a minus sign. The characters it adds
// are invisible and are not written into a PDF's text.
void keepNumbersWhole(QTextDocument& _document);

// _text with a zero-width space after the hyphen between its bounds when it
// is a reference range alone ("3.88889-6.11111"), else as it is: the one
// place where a line may break in a range.
QString breakableRange(const QString& _text);

// Fits the tables of a document that holds its content already.
void keepWordsWhole(QTextDocument& _document);

} // namespace wordFit
