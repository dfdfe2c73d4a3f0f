#pragma once

#include "indexdb.h"
#include "projectnamedb.h"
#include "projectnamevo.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <array>

class Translateword;

// The cell texts of one row of a record table (the record list and the
// recycle bin show the same nine columns), without widgets. A table holds many
// records of few panels and species: each is looked up once per builder, so
// one builder serves one fill.
class RecordListTexts
{
public:
    // The record list passes the panel name through the translator once more;
    // the recycle bin shows it as stored.
    enum PanelNames { PanelsAsStored, PanelsTranslated };

    static constexpr int kColumns = 9;
    using Row = std::array<QString, kColumns>;

    // Panel names are looked up with panels, each lookup landing in scratch.
    RecordListTexts(Projectnamedb& panels, QVector<Projectnamevo>& scratch, PanelNames names);

    // "序号", "动物种类", "检测项目", "病畜名", "主人姓名", "宠物ID", "样本编号",
    // "检测时间", "设备ID".
    Row texts(const RecordListRow& row);

    // Looks the panels and species of rows up, after which knownTexts gives
    // the texts of those rows without a look-up, from any thread.
    void lookUp(const QVector<RecordListRow>& rows, int first, int end);
    Row knownTexts(const RecordListRow& row) const;

private:
    void lookUp(const RecordListRow& row);
    QString panelName(int panelid);
    QString speciesName(const QString& species);

    Projectnamedb& m_panelsDb;
    QVector<Projectnamevo>& m_scratch;
    const PanelNames m_names;
    Translateword* m_words;
    QHash<int, QString> m_panels;
    QHash<QString, QString> m_species;
};
