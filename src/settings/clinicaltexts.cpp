/*
 * Reads the clinical-significance rows through Clinicaldb, and replaces them by deleting every row
 * and inserting the new ones inside one StoreTransaction.
 */
#include "clinicaltexts.h"

#include "storetransaction.h"

bool ClinicalTexts::read(QVector<Clinicalvo>& rows)
{
    return m_db.find(rows);
}

bool ClinicalTexts::replaceAll(const QVector<Clinicalvo>& rows)
{
    return StoreTransaction::run([&] {
        // Stops at the first failed delete or insert, so no partial list is kept.
        if (!m_db.deleteall())
            return false;
        for (const Clinicalvo& row : rows)
            if (!m_db.insert(row))
                return false;
        return true;
    });
}

QString ClinicalTexts::shownName(const QString& language, const QString& stored)
{
    if (language == QLatin1String("Chinese") && stored == QLatin1String("Ca2+"))
        return QStringLiteral("Ca");
    return stored;
}
