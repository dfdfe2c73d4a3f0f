#pragma once

class QLabel;
class QLineEdit;

// The unit words beside an age's two fields, in the plural form of the
// number typed ("1 year 1 month", "2 years 3 months"). Once wired, each word
// follows every edit of its field and every change of the interface
// language; a field that holds no whole number takes the word for zero.
namespace AgeUnits {
void follow(QLineEdit* years, QLabel* yearsUnit, QLineEdit* months, QLabel* monthsUnit);
} // namespace AgeUnits
