#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "clinicalvo.h"

// Clinical-significance texts, one table per interface language, chosen
// anew at every call: English clinical_en, Spanish clinical_sp, French
// clinical_fr, Italian clinical_it, Russian clinical_ru, Vietnamese
// clinical_vi, Portuguese clinical_po, Ukrainian clinical_uk, anything else
// clinical. Runs on the default SQLite connection. Reads return false when
// the query fails; writes return the statement's result and log the driver
// error on failure.
class Clinicaldb : public QObject
{
    Q_OBJECT
public:
    explicit Clinicaldb(QObject* parent = nullptr);
    ~Clinicaldb() override;

    // Rows whose projectname and projectvalue equal the key's (exact text).
    bool findByName(Clinicalvo clinicalvo, QVector<Clinicalvo>& resultVec);
    bool find(QVector<Clinicalvo>& resultVec);
    bool insert(Clinicalvo clinicalvo);
    bool deleteone(QString remark);
    bool deleteall();

    // The table of the given interface language name.
    static QString tableForLanguage(const QString& language);

private:
    QSqlDatabase m_DataBase; // never assigned: queries run on the default connection
};
