#pragma once

#include <QString>

// Puts the items of a results text into the display order of the test items:
// ascending rank of "N" in commonFunc::m_mapProject, where a name the table
// does not list (or a missing "N", or an element that is no object) ranks 0
// like "ALB". Items of equal rank keep their input order. Every member of
// every item is carried through unchanged.
// Returns the sorted array in Qt's indented JSON form, or the empty text when
// the input holds no items (an empty array, an empty text, a text that is not
// JSON, a JSON object).
QString orderTestResults(const QString& testresults);
