#include "ageunits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

enum class Unit { Years, Months };

QString unitWord(Unit unit, const QString& count)
{
    bool whole = false;
    int n = count.trimmed().toInt(&whole);
    if (!whole)
        n = 0;
    // The number stands in its own field: the words carry no %n.
    return unit == Unit::Years ? QCoreApplication::translate("AgeUnits", "年", "after a count of years", n)
                               : QCoreApplication::translate("AgeUnits", "月", "after a count of months", n);
}

// Lives on the label. The form's retranslation sets the label's plain word
// before the label itself hears of the new language, so the counted word is
// set again after it.
class UnitFollower : public QObject
{
public:
    UnitFollower(QLineEdit* field, QLabel* label, Unit unit)
        : QObject(label)
        , m_field(field)
        , m_label(label)
        , m_unit(unit)
    {
        label->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &UnitFollower::update);
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::LanguageChange)
            update();
        return false;
    }

private:
    void update() { m_label->setText(unitWord(m_unit, m_field->text())); }

    QLineEdit* m_field;
    QLabel* m_label;
    Unit m_unit;
};

} // namespace

void AgeUnits::follow(QLineEdit* years, QLabel* yearsUnit, QLineEdit* months, QLabel* monthsUnit)
{
    new UnitFollower(years, yearsUnit, Unit::Years);
    new UnitFollower(months, monthsUnit, Unit::Months);
}
