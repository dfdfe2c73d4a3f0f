/*
 * Shared dialog behind the dictionary editors. A subclass builds its form and hands its table to
 * initEditor, and find fills that table from the DictionaryTable store the dialog owns. Edits stay
 * in the table until the save button, which reads every cell back through rows, drops repeated
 * keys when the subclass asks for unique keys, and calls replaceAll. A successful save reloads
 * from the store, and m_loaded, set by each read, gates every save.
 */
#include "dictionaryeditor.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

#include "mymessagebox.h"

DictionaryEditor::DictionaryEditor(std::unique_ptr<DictionaryTable> store, QWidget* parent)
    : QDialog(parent), m_store(std::move(store))
{ }

DictionaryEditor::~DictionaryEditor() = default;

void DictionaryEditor::initEditor(QTableWidget* table, bool scrollOnAdd)
{
    m_table = table;
    m_scrollOnAdd = scrollOnAdd;
    // title is a virtual of the subclass, whose constructor is running here, so its override is
    // the one called.
    setWindowTitle(title());
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/setting.png")));
    m_table->horizontalHeader()->setStretchLastSection(true);
    find();
}

bool DictionaryEditor::uniqueKeys() const
{
    // By default no list checks keys; a subclass overrides this and the two texts below together.
    return false;
}

QString DictionaryEditor::repeatedKeyText(const QString&) const
{
    return QString();
}

QString DictionaryEditor::repeatedKeyTitle() const
{
    return QString();
}

QVector<QStringList> DictionaryEditor::rows() const
{
    QVector<QStringList> out;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_table->columnCount(); ++c) {
            const QTableWidgetItem* item = m_table->item(r, c);
            // An empty cell is stored as an empty text, never as NULL.
            const QString text = item ? item->text() : QString();
            row << (text.isNull() ? QString(QLatin1String("")) : text);
        }
        out << row;
    }
    return out;
}

void DictionaryEditor::find()
{
    QVector<QStringList> stored;
    // m_loaded follows the latest read, so a reload that fails also blocks later saves.
    m_loaded = m_store->read(stored);
    for (const QStringList& row : qAsConst(stored)) {
        const int r = m_table->rowCount();
        m_table->insertRow(r);
        for (int c = 0; c < m_table->columnCount(); ++c)
            m_table->setItem(r, c, new QTableWidgetItem(row.value(c)));
    }
    // The last column stretches; the others fit their heading and texts,
    // measured in the style sheet's font.
    m_table->ensurePolished();
    // c + 1 stops before the last column, which stretches; a one-column table resizes none.
    for (int c = 0; c + 1 < m_table->columnCount(); ++c)
        m_table->resizeColumnToContents(c);
}

void DictionaryEditor::reload()
{
    // Dropping every row first makes find append from row 0 instead of after the old rows.
    m_table->setRowCount(0);
    m_table->clearContents();
    find();
}

void DictionaryEditor::on_pushButton_clicked()
{
    m_table->insertRow(m_table->rowCount());
    if (m_scrollOnAdd)
        m_table->scrollToBottom();
}

void DictionaryEditor::on_pushButton_2_clicked()
{
    // currentRow is -1 when no row is current, and then nothing is removed.
    const int row = m_table->currentRow();
    if (row >= 0)
        m_table->removeRow(row);
}

void DictionaryEditor::on_pushButton_3_clicked()
{
    if (!m_loaded) {
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("读取数据失败，不能保存，以免覆盖已有数据。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    QVector<QStringList> toSave = rows();
    if (uniqueKeys()) {
        // Reported in row order before anything is written; the later rows
        // are left out of the save.
        const QVector<int> repeated = DictionaryTable::repeatedKeys(toSave);
        for (int i : repeated)
            MyMessageBox::showMyMessageBox(
                this, repeatedKeyTitle(), repeatedKeyText(toSave[i].value(0)), MESSAGE_WARNNING, BUTTON_OK, true);
        // Removed from the highest index down so earlier indexes stay valid: repeated {2, 4}
        // removes row 4, then row 2.
        for (int k = repeated.size() - 1; k >= 0; --k)
            toSave.remove(repeated[k]);
    }
    if (!m_store->replaceAll(toSave)) {
        // The user's edits stay in the table so they can try again.
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("保存失败，已保留原有数据。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    // Reloading shows what the store now holds, in store order.
    reload();
}

void DictionaryEditor::on_pushButton_4_clicked()
{
    reload();
}

void DictionaryEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateForm();
        setWindowTitle(title());
        return;
    }
    QWidget::changeEvent(event);
}
