/*
 * Edits test items, each row holding an abbreviation and a Chinese name. DictionaryEditor runs the
 * form over a ReferenceTable backed by Referencevaluedb. The table turns every stored item into a
 * two-column row and supplies clear and insert for the base class to write with. The overrides
 * turn on unique keys and word the duplicate warning.
 */
#include "referencevalue.h"
#include "ui_referencevalue.h"

#include "referencevaluedb.h"

namespace {

class ReferenceTable : public DictionaryTable
{
public:
    bool read(QVector<QStringList>& rows) override
    {
        QVector<Referencevaluevo> found;
        // A failed find returns false before anything is appended, so rows keeps whatever it held
        // on entry.
        if (!m_db.find(found))
            return false;
        for (const Referencevaluevo& vo : qAsConst(found))
            rows.append(QStringList {vo.projectname, vo.projectchnname});
        return true;
    }

protected:
    bool clear() override { return m_db.deleteall(); }
    bool insert(const QStringList& row) override
    {
        Referencevaluevo vo;
        // QStringList::value gives an empty string for a missing column, so a short row stores
        // empty names instead of failing.
        vo.projectname = row.value(0);
        vo.projectchnname = row.value(1);
        return m_db.insert(vo);
    }

private:
    Referencevaluedb m_db;
};

} // namespace

Referencevalue::Referencevalue(QWidget* parent)
    : DictionaryEditor(std::make_unique<ReferenceTable>(), parent), ui(new Ui::Referencevalue)
{
    ui->setupUi(this);
    ui->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    initEditor(ui->tableWidget, true);
}

Referencevalue::~Referencevalue()
{
    delete ui;
}

void Referencevalue::retranslateForm()
{
    ui->retranslateUi(this);
}

QString Referencevalue::title() const
{
    return tr("新增项目");
}

bool Referencevalue::uniqueKeys() const
{
    return true;
}

QString Referencevalue::repeatedKeyText(const QString& key) const
{
    return tr("已存在项目：%1,不可重复添加").arg(key);
}

QString Referencevalue::repeatedKeyTitle() const
{
    return tr("警告");
}
