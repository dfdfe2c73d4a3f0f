#pragma once

#include <QString>
#include <QVector>

#include "clinicaldb.h"
#include "clinicalvo.h"

// The clinical-significance texts of the stored interface language, read
// and replaced as a whole without widgets.
class ClinicalTexts
{
public:
    // Every row of the language's table in store order; false when the read
    // failed.
    bool read(QVector<Clinicalvo>& rows);
    // Replaces the language's table by rows, in their order, as one
    // transaction: on any failure the stored rows stay as they were.
    bool replaceAll(const QVector<Clinicalvo>& rows);

    // How the editor shows a stored item name: Chinese readers know the
    // calcium item as "Ca", so a stored "Ca2+" shows that way under Chinese.
    static QString shownName(const QString& language, const QString& stored);

private:
    Clinicaldb m_db;
};
