#include "detailpane.h"

#include "hospitalsettings.h"
#include "mymessagebox.h"
#include "recorddetail.h"
#include "translateword.h"
#include "wallclock.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDebug>
#include <QHash>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTimer>

// The texts are translated in the main window's context: the pane is the
// window's, and so are its words in every language file.

namespace {

// Roles of the result table's cells: the stored item and what was shown.
constexpr int kStoredIndexRole = Qt::UserRole;
constexpr int kStoredNameRole = Qt::UserRole + 1;
constexpr int kShownTextRole = Qt::UserRole + 2;
// The row is shown in the stored units whatever the unit system.
constexpr int kStoredUnitsRole = Qt::UserRole + 3;
// What was typed into a cell before the unit system changed, the unit
// system it was typed in, and the text the cell shows for it now.
constexpr int kTypedTextRole = Qt::UserRole + 4;
constexpr int kTypedUnitRole = Qt::UserRole + 5;
constexpr int kTypedShownRole = Qt::UserRole + 6;

// The result table's columns that take typing.
constexpr int kResultColumn = 2;
constexpr int kRangeColumn = 3;

// What the test-time editor holds for a record without a test time: its
// lowest value, which it shows as its blank special text.
const QDateTime kNoTestTime = WallClock::at(QDate(1752, 9, 14), QTime(0, 0));

const QColor kLowColour(QStringLiteral("#00afd6"));
const QColor kHighColour(QStringLiteral("#eb1c30"));

void refill(QComboBox* box, const QStringList& entries)
{
    box->clear();
    box->addItem(QString());
    box->addItems(entries);
    box->setCurrentIndex(0);
}

// Offers one field of every row of a dictionary table.
template <typename Db, typename Vo>
void refillFrom(QComboBox* box, Db& db, QString Vo::*field)
{
    QVector<Vo> rows;
    db.find(rows);
    QStringList texts;
    for (const Vo& vo : qAsConst(rows))
        texts << vo.*field;
    refill(box, texts);
}

// A staff, diagnosis or remark box is as wide as the pane gives it, whatever
// the entries a clinic makes: its list opens wide enough to read each whole.
void widenListForEntries(QComboBox* box)
{
    QAbstractItemView* list = box->view();
    int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (box->count() > box->maxVisibleItems())
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(width);
}

// A long text shows from its start, as it reads, rather than its end where
// setting it leaves the cursor.
void setTextFromStart(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

void setCurrentTextFromStart(QComboBox* box, const QString& text)
{
    box->setCurrentText(text);
    if (QLineEdit* edit = box->lineEdit())
        edit->setCursorPosition(0);
}

// Hands the text of a cell editor that is still open to its cell and closes
// the editor, as leaving the cell would.
void commitOpenEditor(QTableWidget* table)
{
    // An editor is opened on the current cell; the table has no other
    // widgets in its cells.
    const QModelIndex index = table->currentIndex();
    QWidget* editor = index.isValid() ? table->indexWidget(index) : nullptr;
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = table->itemDelegate(index);
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Keeps what was typed into a cell that now shows it in another unit system
// (or again in its own): the typed text, not the figure shown, is what a
// save converts, and what the next change of unit system starts from.
void keepTyped(QTableWidgetItem* cell, const QString& typed, int unit)
{
    if (!cell)
        return;
    cell->setData(kTypedTextRole, typed);
    cell->setData(kTypedUnitRole, unit);
    cell->setData(kTypedShownRole, cell->text());
}

// The label of a patient field's editor.
const char* fieldLabel(RecordDetail::PatientField field)
{
    using Field = RecordDetail::PatientField;
    switch (field) {
    case Field::TestTime:
        return QT_TRANSLATE_NOOP("Index", "检测时间：");
    case Field::SubmittedDate:
        return QT_TRANSLATE_NOOP("Index", "送检日期：");
    case Field::Age:
        return QT_TRANSLATE_NOOP("Index", "动物年龄：");
    case Field::PetId:
        return QT_TRANSLATE_NOOP("Index", "宠物ID：");
    case Field::SampleNumber:
        return QT_TRANSLATE_NOOP("Index", "样本编号：");
    case Field::PetName:
        return QT_TRANSLATE_NOOP("Index", "病畜名：");
    case Field::Owner:
        return QT_TRANSLATE_NOOP("Index", "主人姓名：");
    case Field::Species:
        return QT_TRANSLATE_NOOP("Index", "动物种类：");
    case Field::Sex:
        return QT_TRANSLATE_NOOP("Index", "动物畜别：");
    case Field::SampleType:
        return QT_TRANSLATE_NOOP("Index", "样本类型：");
    case Field::Submitter:
        return QT_TRANSLATE_NOOP("Index", "送检者：");
    case Field::Operator:
        return QT_TRANSLATE_NOOP("Index", "检验者：");
    case Field::Diagnosis:
        return QT_TRANSLATE_NOOP("Index", "临床诊断：");
    case Field::Remark:
        return QT_TRANSLATE_NOOP("Index", "诊断备注：");
    }
    return "";
}

// A patient field named as its label names it, in a sentence: without the
// label's colon ("Owner:", "Propriétaire :", "主人姓名：").
QString fieldName(RecordDetail::PatientField field)
{
    QString name = QCoreApplication::translate("Index", fieldLabel(field));
    while (
        !name.isEmpty() && (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)) || name.back().isSpace()))
        name.chop(1);
    return name;
}

// Offers the fixed words in the reference language.
void refillTranslated(QComboBox* box, std::initializer_list<const char*> words)
{
    Translateword* dictionary = Translateword::instance();
    QStringList texts;
    for (const char* word : words)
        texts << dictionary->trans(QString::fromUtf8(word));
    refill(box, texts);
}

} // namespace

DetailPane::DetailPane(Indexdb& store, Widgets widgets, QObject* parent)
    : QObject(parent), m_store(store), m_w(std::move(widgets))
{
    connect(m_w.speciesname, &QLineEdit::textEdited, this, &DetailPane::warnSpeciesChange);
    connect(m_w.animalsexname, &QComboBox::textActivated, this, &DetailPane::warnSexChange);
    // A record without a test time shows none, rather than whatever the
    // editor held before.
    m_w.chkdatetime->setMinimumDateTime(kNoTestTime);
    m_w.chkdatetime->setSpecialValueText(QStringLiteral(" "));
}

void DetailPane::refillBoxes()
{
    refillTranslated(m_w.animalsexname, {"雄性", "雌性", "中性"});
    refillTranslated(m_w.sampletypename, {"血浆", "全血", "血清"});
    refillFrom(m_w.clinicalinformation, m_clinicaldiagnosisdb, &Clinicaldiagnosisvo::clinicalinformation);
    refillFrom(m_w.remark, m_inspectdb, &Inspectvo::remark);
    refillFrom(m_w.inspectorname, m_inspectordb, &Inspectorvo::inspectorname);
    refillFrom(m_w.sendinspectorname, m_sendinspectordb, &Sendinspectorvo::sendinspectorname);
    for (QComboBox* box : {m_w.inspectorname, m_w.sendinspectorname, m_w.clinicalinformation, m_w.remark})
        widenListForEntries(box);
}

void DetailPane::clear()
{
    m_shown = RecordIdentity();
    for (QLineEdit* edit : {m_w.ageYears, m_w.ageMonths, m_w.patientinfoname, m_w.patientinfoid, m_w.patientinfonumber,
             m_w.mastername, m_w.speciesname})
        edit->clear();
    for (QComboBox* box : {m_w.animalsexname, m_w.sampletypename, m_w.sendinspectorname, m_w.inspectorname,
             m_w.clinicalinformation, m_w.remark})
        box->setCurrentText(QString());
    const QDateTime startOfToday = WallClock::at(QDate::currentDate(), QTime(0, 0));
    m_w.chkdatetime->setDateTime(startOfToday);
    m_w.sendinspectordate->setDateTime(startOfToday);
    m_w.results->clearSpans();
    m_w.results->setRowCount(0);
}

int DetailPane::rowToShow() const
{
    const QItemSelectionModel* selection = m_w.list->selectionModel();
    const int current = m_w.list->currentRow();
    if (current >= 0 && selection->isRowSelected(current, QModelIndex()))
        return current;
    const QModelIndexList highlighted = selection->selectedRows();
    int first = -1;
    const QString shownId = m_shown.isInOpenStore() ? m_shown.idText() : QString();
    for (const QModelIndex& index : highlighted) {
        const QTableWidgetItem* idCell = m_w.list->item(index.row(), 0);
        if (!shownId.isEmpty() && idCell && idCell->text() == shownId)
            return index.row();
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first;
}

bool DetailPane::readListedRecord(int row)
{
    QTableWidgetItem* idCell = m_w.list->item(row, 0);
    if (!idCell)
        return false;
    QVector<PanelChkResult> found;
    m_store.queryById(idCell->text(), found);
    if (found.isEmpty())
        return false;
    m_read = found.first();
    return true;
}

bool DetailPane::readShown(PanelChkResult* record)
{
    return m_shown.read(m_store, record);
}

bool DetailPane::readShownRecord()
{
    return readShown(&m_read);
}

bool DetailPane::readRecordToSave()
{
    // Written only into the record it was read from: the same store (not
    // another mode's, nor a restored file of the same name), id and device.
    // An empty pane has nothing to save into, whatever was typed into it.
    if (!readShownRecord()) {
        if (m_shown.isNull()) {
            MyMessageBox::showMyMessageBox(nullptr, QCoreApplication::translate("Index", "错误"),
                QCoreApplication::translate("Index", "请先选择需要保存的数据！"), MESSAGE_INFORMATION, BUTTON_CLOSE,
                true);
        } else if (!m_w.saidStoreBusy()) {
            // Deleted or moved to the bin by another program while its row
            // is still shown: the user did select it.
            MyMessageBox::showMyMessageBox(m_w.window, QCoreApplication::translate("Index", "错误"),
                QCoreApplication::translate("Index", "该报告已被删除或移入回收站，未保存。"), MESSAGE_WARNNING,
                BUTTON_OK, true);
        }
        return false;
    }
    // Whatever the editors hold, a results text that cannot be read is not
    // written over.
    if (!RecordDetail::resultsReadable(m_read.testresults)) {
        MyMessageBox::showMyMessageBox(m_w.window, QCoreApplication::translate("Index", "错误"),
            QCoreApplication::translate("Index", "检测结果无法读取，未作修改。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return false;
    }
    return true;
}

void DetailPane::showCurrentRecord()
{
    // The pane shows one of the highlighted rows, which the saves and the
    // single-record outputs act on while delete acts on all of them.
    const int row = rowToShow();
    if (row < 0) {
        if (!m_shown.isNull()) {
            clear();
            refillBoxes();
        }
        return;
    }
    // Still highlighted, the record shown keeps the user's edits.
    const QTableWidgetItem* idCell = m_w.list->item(row, 0);
    if (m_shown.isInOpenStore() && idCell && idCell->text() == m_shown.idText())
        return;
    // A row the busy store could not show is not left highlighted: the
    // pane keeps its record, the entries of its boxes included, and the
    // selection goes back to it once the view has finished the click or key
    // that moved it (put back at once, the view would select the row again,
    // and the store be waited for a second time). A row whose record is gone
    // otherwise stays highlighted with the pane emptied: what the pane
    // showed is no longer what the user picked, and nothing may act on it.
    if (!readListedRecord(row)) {
        if (m_w.saidStoreBusy()) {
            if (m_w.selectShownRow)
                QTimer::singleShot(0, this, [this] { m_w.selectShownRow(); });
            return;
        }
        if (!m_shown.isNull()) {
            clear();
            refillBoxes();
        }
        return;
    }
    refillBoxes();
    showRecord(m_read);
}

QVector<QLineEdit*> DetailPane::patientLines() const
{
    return {m_w.ageYears, m_w.ageMonths, m_w.patientinfoid, m_w.patientinfonumber, m_w.patientinfoname, m_w.mastername,
        m_w.speciesname};
}

QVector<QComboBox*> DetailPane::patientBoxes() const
{
    return {m_w.animalsexname, m_w.sampletypename, m_w.sendinspectorname, m_w.inspectorname, m_w.clinicalinformation,
        m_w.remark};
}

QStringList DetailPane::patientTexts() const
{
    QStringList texts;
    for (const QLineEdit* edit : patientLines())
        texts << edit->text();
    for (const QComboBox* box : patientBoxes())
        texts << box->currentText();
    return texts;
}

DetailPane::Edits DetailPane::unsavedEdits()
{
    Edits edits;
    if (m_shown.isNull())
        return edits;

    const QStringList texts = patientTexts();
    const int lines = patientLines().size();
    const QVector<QComboBox*> boxes = patientBoxes();
    for (int i = 0; i < texts.size(); ++i) {
        Edits::Text text;
        text.edited = texts.at(i) != m_shownPatientTexts.value(i);
        text.text = texts.at(i);
        // Sex and sample type offer translated words: the entry picked is
        // the same word in the next language.
        if (i == lines || i == lines + 1) {
            const QComboBox* box = boxes.at(i - lines);
            if (box->currentIndex() > 0 && box->itemText(box->currentIndex()) == texts.at(i))
                text.entry = box->currentIndex();
        }
        edits.patient.append(text);
    }
    edits.chkdatetime = m_w.chkdatetime->dateTime();
    edits.chkdatetimeEdited = edits.chkdatetime != m_shownChkdatetime;
    edits.sendinspectordate = m_w.sendinspectordate->dateTime();
    edits.sendinspectordateEdited = edits.sendinspectordate != m_shownSendinspectordate;

    commitOpenEditor(m_w.results);
    edits.hasRows = RecordDetail::resultsReadable(m_shownResults);
    if (edits.hasRows)
        edits.rows = tableRows();
    return edits;
}

QVector<RecordDetail::EditedRow> DetailPane::tableRows() const
{
    const QTableWidget* table = m_w.results;
    QVector<RecordDetail::EditedRow> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        auto text = [table, r](int column) {
            const QTableWidgetItem* item = table->item(r, column);
            return item ? item->text() : QString();
        };
        // A cell that no longer shows what the pane put there was edited:
        // typed before the unit system changed, while it still shows that
        // typed text (converted), else typed now in the unit system shown.
        auto typedCell = [this, table, r](int column, QString& typed, int& unit) {
            const QTableWidgetItem* item = table->item(r, column);
            typed = item ? item->text() : QString();
            unit = m_shownUnit;
            if (!item)
                return true;
            const QVariant kept = item->data(kTypedTextRole);
            if (kept.isValid() && typed == item->data(kTypedShownRole).toString()) {
                typed = kept.toString();
                unit = item->data(kTypedUnitRole).toInt();
                return true;
            }
            return typed != item->data(kShownTextRole).toString();
        };
        RecordDetail::EditedRow row;
        const QTableWidgetItem* nameCell = table->item(r, 0);
        const QVariant storedIndex = nameCell ? nameCell->data(kStoredIndexRole) : QVariant();
        row.storedIndex = storedIndex.isValid() ? storedIndex.toInt() : -1;
        row.name = row.storedIndex >= 0 ? nameCell->data(kStoredNameRole).toString() : text(0);
        row.unit = text(4);
        row.resultEdited = typedCell(kResultColumn, row.result, row.resultUnit);
        row.rangeEdited = typedCell(kRangeColumn, row.range, row.rangeUnit);
        rows.append(row);
    }
    return rows;
}

void DetailPane::showRecordAgain(const Edits& edits)
{
    if (m_shown.isNull())
        return;
    // As it was read, not read again: what the pane shows stays what the
    // edits were typed over, and a store another program holds keeps no
    // one waiting for a change of words.
    refillBoxes();
    showResults(m_shownResults, HospitalSettings::readUnitSystem());
    restoreResultEdits(edits);
    showPatient(m_shownPatient);
    restorePatientEdits(edits);
}

void DetailPane::showResultsAgain()
{
    if (m_shown.isNull())
        return;
    const Edits edits = unsavedEdits();
    showResults(m_shownResults, HospitalSettings::readUnitSystem());
    restoreResultEdits(edits);
}

void DetailPane::restoreResultEdits(const Edits& edits)
{
    if (!edits.hasRows || !RecordDetail::resultsReadable(m_shownResults))
        return;
    QTableWidget* table = m_w.results;
    QHash<int, const RecordDetail::EditedRow*> kept;
    for (const RecordDetail::EditedRow& row : edits.rows)
        if (row.storedIndex >= 0)
            kept.insert(row.storedIndex, &row);
    for (int r = table->rowCount() - 1; r >= 0; --r) {
        QTableWidgetItem* nameCell = table->item(r, 0);
        const RecordDetail::EditedRow* row = kept.value(nameCell->data(kStoredIndexRole).toInt());
        if (!row) {
            table->removeRow(r); // removed by the user, unsaved
            continue;
        }
        // A row shown in the stored units is so in every unit system.
        const bool storedUnits = nameCell->data(kStoredUnitsRole).toBool();
        const int to = storedUnits ? 0 : m_shownUnit;
        if (row->resultEdited) {
            QTableWidgetItem* cell = table->item(r, kResultColumn);
            const int from = storedUnits ? 0 : row->resultUnit;
            cell->setText(RecordDetail::typedResultIn(row->name, row->result, from, to));
            keepTyped(cell, row->result, row->resultUnit);
        }
        if (row->rangeEdited) {
            QTableWidgetItem* cell = table->item(r, kRangeColumn);
            const int from = storedUnits ? 0 : row->rangeUnit;
            cell->setText(RecordDetail::typedRangeIn(row->name, row->range, from, to));
            keepTyped(cell, row->range, row->rangeUnit);
        }
    }
    for (const RecordDetail::EditedRow& row : edits.rows) {
        if (row.storedIndex >= 0)
            continue;
        addResultRow();
        const int r = table->rowCount() - 1;
        const QString texts[]
            = {row.name, QString(), RecordDetail::typedResultIn(row.name, row.result, row.resultUnit, m_shownUnit),
                RecordDetail::typedRangeIn(row.name, row.range, row.rangeUnit, m_shownUnit), row.unit};
        for (int column : {0, kResultColumn, kRangeColumn, 4})
            if (!texts[column].isEmpty())
                table->setItem(r, column, new QTableWidgetItem(texts[column]));
        keepTyped(table->item(r, kResultColumn), row.result, row.resultUnit);
        keepTyped(table->item(r, kRangeColumn), row.range, row.rangeUnit);
    }
}

void DetailPane::restorePatientEdits(const Edits& edits)
{
    const QVector<QLineEdit*> lines = patientLines();
    const QVector<QComboBox*> boxes = patientBoxes();
    for (int i = 0; i < edits.patient.size() && i < lines.size() + boxes.size(); ++i) {
        const Edits::Text& text = edits.patient.at(i);
        if (!text.edited)
            continue;
        if (i < lines.size()) {
            setTextFromStart(lines.at(i), text.text);
            continue;
        }
        QComboBox* box = boxes.at(i - lines.size());
        if (text.entry > 0 && text.entry < box->count())
            box->setCurrentIndex(text.entry);
        else
            setCurrentTextFromStart(box, text.text);
    }
    if (edits.chkdatetimeEdited)
        m_w.chkdatetime->setDateTime(edits.chkdatetime);
    if (edits.sendinspectordateEdited)
        m_w.sendinspectordate->setDateTime(edits.sendinspectordate);
}

void DetailPane::showRecord(const PanelChkResult& record)
{
    m_shown = RecordIdentity::of(record);
    showResults(record.testresults, HospitalSettings::readUnitSystem());
    showPatient(record);
}

void DetailPane::showResults(const QString& testresults, int unit)
{
    m_shownResults = testresults;
    m_shownUnit = unit;
    QTableWidget* table = m_w.results;
    table->clearContents();
    table->clearSpans();
    if (!RecordDetail::resultsReadable(testresults)) {
        // One row across the table says why no value is shown.
        table->setRowCount(1);
        auto* note = new QTableWidgetItem(QCoreApplication::translate("Index", "检测结果无法读取，未作修改。"));
        note->setFlags(Qt::ItemIsEnabled);
        note->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        table->setItem(0, 0, note);
        table->setSpan(0, 0, 1, table->columnCount());
        return;
    }
    const QVector<RecordDetail::ResultRow> rows = RecordDetail::resultRows(testresults, unit);
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const RecordDetail::ResultRow& row = rows.at(r);
        const QString texts[] = {row.shownName, row.fullName, row.result, row.range, row.unit};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setData(kShownTextRole, texts[column]);
            if (column == 0 || column == 1 || column == 4)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column != 1)
                item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            if (row.mark == RecordDetail::ResultRow::Low)
                item->setForeground(kLowColour);
            else if (row.mark == RecordDetail::ResultRow::High)
                item->setForeground(kHighColour);
            table->setItem(r, column, item);
        }
        QTableWidgetItem* nameCell = table->item(r, 0);
        nameCell->setData(kStoredIndexRole, row.storedIndex);
        nameCell->setData(kStoredNameRole, row.name);
        nameCell->setData(kStoredUnitsRole, row.storedUnits);
    }
}

void DetailPane::showPatient(const PanelChkResult& record)
{
    Translateword* words = Translateword::instance();
    m_w.chkdatetime->setDateTime(record.chkdatetime.isValid() ? record.chkdatetime : kNoTestTime);
    setTextFromStart(m_w.patientinfoid, record.patientinfoid);
    setTextFromStart(m_w.patientinfonumber, record.patientinfonumber);
    setTextFromStart(m_w.patientinfoname, record.patientinfoname);
    setTextFromStart(m_w.mastername, record.mastername);
    m_w.animalsexname->setCurrentText(words->trans(record.animalsexname));
    setTextFromStart(m_w.speciesname, words->trans(record.speciesname));
    int years = 0;
    int months = 0;
    splitAge(record.patientinfoage, years, months);
    m_w.ageYears->setText(QString::number(years));
    m_w.ageMonths->setText(QString::number(months));
    m_w.sampletypename->setCurrentText(words->trans(record.sampletypename));
    setCurrentTextFromStart(m_w.sendinspectorname, record.sendinspectorname);
    m_w.sendinspectordate->setDateTime(
        record.sendinspectordate.isNull() ? WallClock::at(QDate(2020, 1, 1), QTime(0, 0)) : record.sendinspectordate);
    setCurrentTextFromStart(m_w.inspectorname, record.inspectorname);
    setCurrentTextFromStart(m_w.clinicalinformation, record.clinicalinformation);
    setCurrentTextFromStart(m_w.remark, record.remark);
    m_shownChkdatetime = m_w.chkdatetime->dateTime();
    m_shownSendinspectordate = m_w.sendinspectordate->dateTime();
    m_shownPatient = record;
    m_shownPatientTexts = patientTexts();
}

void DetailPane::savePatient()
{
    if (!readRecordToSave())
        return;
    RecordDetail::PatientEdits edits;
    edits.chkdatetime = m_w.chkdatetime->dateTime();
    edits.chkdatetimeEdited = edits.chkdatetime != m_shownChkdatetime;
    edits.sendinspectordate = m_w.sendinspectordate->dateTime();
    edits.sendinspectordateEdited = edits.sendinspectordate != m_shownSendinspectordate;
    // An editor that still shows what it was filled with hands on the value
    // it was filled from: a line editor holds at most 32,767 characters,
    // and shows a longer stored text cut.
    const QStringList texts = patientTexts();
    const QVector<QLineEdit*> lines = patientLines();
    const QVector<QComboBox*> boxes = patientBoxes();
    auto typed = [&](int editor, const QString& filledFrom) {
        return texts.at(editor) == m_shownPatientTexts.value(editor) ? filledFrom : texts.at(editor);
    };
    auto line = [&](QLineEdit* edit, const QString& filledFrom) { return typed(lines.indexOf(edit), filledFrom); };
    auto box = [&](QComboBox* edit, const QString& filledFrom) {
        return typed(lines.size() + boxes.indexOf(edit), filledFrom);
    };
    Translateword* words = Translateword::instance();
    const PanelChkResult& shown = m_shownPatient;
    edits.years = m_w.ageYears->text();
    edits.months = m_w.ageMonths->text();
    edits.patientinfoid = line(m_w.patientinfoid, shown.patientinfoid);
    edits.patientinfonumber = line(m_w.patientinfonumber, shown.patientinfonumber);
    edits.patientinfoname = line(m_w.patientinfoname, shown.patientinfoname);
    edits.mastername = line(m_w.mastername, shown.mastername);
    edits.speciesname = line(m_w.speciesname, words->trans(shown.speciesname));
    edits.animalsexname = box(m_w.animalsexname, words->trans(shown.animalsexname));
    edits.sampletypename = box(m_w.sampletypename, words->trans(shown.sampletypename));
    edits.sendinspectorname = box(m_w.sendinspectorname, shown.sendinspectorname);
    edits.inspectorname = box(m_w.inspectorname, shown.inspectorname);
    edits.clinicalinformation = box(m_w.clinicalinformation, shown.clinicalinformation);
    edits.remark = box(m_w.remark, shown.remark);

    // What the editors were filled from, against what is stored now: only
    // what the user changed is written.
    PanelChkResult record;
    RecordDetail::PatientRefusal refusal;
    if (!RecordDetail::savedPatient(m_shownPatient, m_read, edits, record, &refusal)) {
        QString text;
        switch (refusal.reason) {
        case RecordDetail::PatientRefusal::AgeNotWhole:
            text = QCoreApplication::translate("Index", "动物年龄请填写整数年和月。");
            break;
        case RecordDetail::PatientRefusal::AgeTooLarge:
            text = QCoreApplication::translate("Index", "动物年龄超出可保存的范围，未保存。");
            break;
        case RecordDetail::PatientRefusal::FieldChanged:
            text = QCoreApplication::translate("Index", "%1已被其他程序更改，未保存。").arg(fieldName(refusal.field));
            break;
        }
        MyMessageBox::showMyMessageBox(
            m_w.window, QCoreApplication::translate("Index", "错误"), text, MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    if (!m_store.update(record)) {
        if (!m_w.saidStoreBusy())
            MyMessageBox::showMyMessageBox(m_w.window, QCoreApplication::translate("Index", "错误"),
                QCoreApplication::translate("Index", "保存失败"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    m_speciesChangeAgreed = false;
    emit reloadList();
    // The patient editors show the record as now stored; the result table
    // keeps whatever was typed into it, for its own save.
    if (showsListedRecord() && readShownRecord()) {
        refillBoxes();
        showPatient(m_read);
    }
}

void DetailPane::saveResults()
{
    // A cell still being typed into (Ctrl+S leaves its editor open, where a
    // click on the button would have closed it) is part of what is saved.
    commitOpenEditor(m_w.results);
    // Typed in the unit system the table shows.
    const int unit = m_shownUnit;
    if (!readRecordToSave())
        return;
    const PanelChkResult stored = m_read;

    const QVector<RecordDetail::EditedRow> rows = tableRows();

    // What the table was filled from, against what is stored now: only what
    // the user changed is written.
    QString results;
    RecordDetail::Refusal refusal;
    if (!RecordDetail::savedResults(m_shownResults, stored.testresults, rows, unit, results, &refusal)) {
        const QString& name = refusal.name;
        QString text;
        switch (refusal.reason) {
        case RecordDetail::Refusal::ResultNotNumber:
            text = QCoreApplication::translate("Index", "%1 的检测结果不是数字，未保存。").arg(name);
            break;
        case RecordDetail::Refusal::RangeNotReadable:
            text = QCoreApplication::translate("Index", "%1 的参考范围应写作“下限-上限”，未保存。").arg(name);
            break;
        case RecordDetail::Refusal::RangeInverted:
            text = QCoreApplication::translate("Index", "%1 的参考范围下限大于上限，未保存。").arg(name);
            break;
        case RecordDetail::Refusal::ItemChanged:
            text = QCoreApplication::translate("Index", "%1 的检测结果已被其他程序更改，未保存。").arg(name);
            break;
        case RecordDetail::Refusal::ResultOutOfRange:
            text = QCoreApplication::translate("Index", "%1 的检测结果超出可保存的数值范围，未保存。").arg(name);
            break;
        case RecordDetail::Refusal::RangeOutOfRange:
            text = QCoreApplication::translate("Index", "%1 的参考范围超出可保存的数值范围，未保存。").arg(name);
            break;
        }
        MyMessageBox::showMyMessageBox(
            m_w.window, QCoreApplication::translate("Index", "错误"), text, MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }

    PanelChkResult record = stored;
    record.testresults = results;
    record.state = 1;
    if (!m_store.update(record)) {
        if (!m_w.saidStoreBusy())
            MyMessageBox::showMyMessageBox(m_w.window, QCoreApplication::translate("Index", "错误"),
                QCoreApplication::translate("Index", "保存失败"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    // The saved results as stored, whichever row of the list is current
    // now; the patient editors keep whatever was typed into them, for their
    // own save.
    if (readShownRecord())
        showResults(m_read.testresults, HospitalSettings::readUnitSystem());
    MyMessageBox::showMyMessageBox(m_w.window, QCoreApplication::translate("Index", "成功"),
        QCoreApplication::translate("Index", "保存成功"), MESSAGE_WARNNING, BUTTON_OK, true);
}

void DetailPane::addResultRow()
{
    QTableWidget* table = m_w.results;
    const int row = table->rowCount();
    table->insertRow(row);
    table->scrollToBottom();
    auto* fullName = new QTableWidgetItem;
    fullName->setFlags(fullName->flags() & ~Qt::ItemIsEnabled);
    table->setItem(row, 1, fullName);
}

void DetailPane::removeResultRow()
{
    const int row = m_w.results->currentRow();
    if (row < 0)
        return;
    m_w.results->removeRow(row);
    qDebug() << "result row removed:" << row;
}

void DetailPane::warnSpeciesChange()
{
    if (m_w.list->currentRow() < 0 || m_speciesChangeAgreed)
        return;
    const int answer = MyMessageBox::showMyMessageBox(nullptr, QCoreApplication::translate("Index", "警告"),
        QCoreApplication::translate(
            "Index", "若更改动物种类，检测结果显示仍为原动物种类的参考范围区间，请确认是否更改？"),
        MESSAGE_INFORMATION, BUTTON_OK_AND_CANCEL, true);
    if (answer == ID_OK) {
        m_speciesChangeAgreed = true;
        return;
    }
    // The list may have been reloaded while the box was open.
    if (readShownRecord())
        m_w.speciesname->setText(Translateword::instance()->trans(m_read.speciesname));
    m_speciesChangeAgreed = false;
}

void DetailPane::warnSexChange()
{
    if (m_w.list->currentRow() < 0)
        return;
    const int answer = MyMessageBox::showMyMessageBox(nullptr, QCoreApplication::translate("Index", "警告"),
        QCoreApplication::translate(
            "Index", "若更改动物畜别，检测结果显示仍为原动物畜别的参考范围区间，请确认是否更改？"),
        MESSAGE_INFORMATION, BUTTON_OK_AND_CANCEL, true);
    if (answer == ID_OK)
        return;
    if (readShownRecord())
        m_w.animalsexname->setCurrentText(Translateword::instance()->trans(m_read.animalsexname));
}
